// The teleporter window over the whole program and the simulated game: adding, changing,
// deleting, dragging and finding points, the save question with each answer, the list files
// through the dialogs and drops, the point fields' check, blink and clipboard, and Current
// and Apply on foot and in a vehicle.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "info/lang.h"
#include "main/texts.h"
#include "platform/sim/gameimage.h"
#include "resources/texts_windows.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/codepage.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

using plat::MsgResult;

class TeleporterTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    t = telfrm;
    t->show();
    log();
  }
  ui::TreeNode* cat(const std::string& name, ui::TreeNode* parent = nullptr) {
    ui::TreeNode* n = addTelNode(t->Tree, parent, TTelNodeData{true, name});
    t->UpdateButtons();
    return n;
  }
  ui::TreeNode* pt(const std::string& name, ui::TreeNode* parent = nullptr, float x = 0) {
    TTelNodeData d{false, name};
    d.X = x;
    ui::TreeNode* n = addTelNode(t->Tree, parent, d);
    t->UpdateButtons();
    return n;
  }
  ui::TreeNode* find(const std::string& name) const {
    for (ui::TreeNode* n = t->Tree.first(); n; n = t->Tree.next(n))
      if (telData(n).Name == name) return n;
    return nullptr;
  }
  std::string shape(const ui::TreeNode* parent = nullptr) const {
    const auto& nodes = parent ? parent->children() : t->Tree.roots();
    std::string out;
    for (const auto& n : nodes) {
      if (!out.empty()) out += ' ';
      out += telData(n.get()).Name;
      if (n->childCount()) out += "(" + shape(n.get()) + ")";
    }
    return out;
  }
  void fields(const std::string& name, const std::string& x, const std::string& y,
              const std::string& z, const std::string& angle = "", int interior = 0) {
    t->nameed.userSetText(name);
    t->xed.userSetText(x);
    t->yed.userSetText(y);
    t->zed.userSetText(z);
    t->anged.userSetText(angle);
    t->intSpin.setValue(interior);
  }
  void answerPath(MsgResult result, std::string path = {}) {
    sim_->queueAnswer({result, path.empty() ? std::nullopt : std::optional<std::string>(path)});
  }
  std::string file(const std::string& name) {
    return plat::files().readFile(plat::files().programDirectory() + name).value_or("<none>");
  }
  std::string path(const std::string& name) { return plat::files().programDirectory() + name; }
  // Msgbox lines of the log.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const std::string& line : log())
      if (line.rfind("msgbox", 0) == 0 || line.find("dialog") != std::string::npos)
        out.push_back(line);
    return out;
  }

  Ttelfrm* t = nullptr;
};

TEST_F(TeleporterTest, TheDescriptionAndTheLanguageTableAgree) {
  EXPECT_EQ(textsAgainstDescription(teleporterForm(), teleporterTexts()),
            std::vector<std::string>{});
}

// Add puts the point into the focused category, beside a focused point (its parent), at the
// top level without focus or through "Add to root".
TEST_F(TeleporterTest, AddGoesIntoTheFocusedPlace) {
  ui::TreeNode* a = cat("A");
  ui::TreeNode* inA = pt("inA", a);
  ui::TreeNode* top = pt("top");
  fields("p1", "1", "2", "3");
  t->Tree.userSelect(a);
  t->addbtn.userClick();
  t->Tree.userSelect(inA);
  fields("p2", "1", "2", "3");
  t->addbtn.userClick();
  t->Tree.userSelect(top);
  fields("p3", "1", "2", "3");
  t->addbtn.userClick();
  t->Tree.userSelect(inA);
  fields("p4", "1", "2", "3");
  t->rootbtn.userClick();
  EXPECT_EQ(shape(), "A(inA p1 p2) top p3 p4");
  EXPECT_TRUE(telModified);
  EXPECT_EQ(t->Label6.caption(), "6");
  // The negative side: an empty coordinate adds nothing and says so.
  fields("p5", "1", " ", "3");
  t->addbtn.userClick();
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "msgbox \"Error\" \"Enter name, x, y, z!\" -> ok"}));
  EXPECT_EQ(shape(), "A(inA p1 p2) top p3 p4");
}

TEST_F(TeleporterTest, AddKeepsTheFieldsValuesAndANamelessPointOpensItsEditor) {
  fields("  Home ", "1.5", "-2", "3", "90", 7);
  t->addbtn.userClick();
  const TTelNodeData& d = telData(find("  Home "));
  EXPECT_EQ(d.X, 1.5f);
  EXPECT_EQ(d.Y, -2.0f);
  EXPECT_EQ(d.Z, 3.0f);
  EXPECT_EQ(d.Angle, 90.0f);
  EXPECT_EQ(d.Interior, 7);
  EXPECT_FALSE(d.IsCategory);

  fields("", "1", "2", "3");
  t->addbtn.userClick();
  ui::TreeNode* fresh = find("New Point");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(t->Tree.editingNode(), fresh);
  t->Tree.cancelEdit();
  EXPECT_EQ(telData(fresh).Name, "New Point");
  // Renaming to an empty text keeps the name; a text renames and re-sorts.
  t->Tree.editNode(fresh);
  t->Tree.endEdit("");
  EXPECT_EQ(telData(fresh).Name, "New Point");
  t->Tree.editNode(fresh);
  t->Tree.endEdit("Alpha");
  EXPECT_EQ(shape(), "  Home  Alpha");  // the blank sorts first
}

TEST_F(TeleporterTest, InvalidCoordinatesBlinkAndAddNothing) {
  fields("x", "12a", "2", "3");
  t->addbtn.userClick();
  EXPECT_EQ(t->Tree.totalCount(), 0);
  struct Step {
    std::uint64_t at;
    const char* text;
    ui::TColor color;
  };
  const Step steps[] = {{0, "Not admissible", ui::clRed},
                        {500, "12a", ui::clWindowText},
                        {1000, "Not admissible", ui::clRed},
                        {1500, "12a", ui::clWindowText},
                        {2500, "12a", ui::clWindowText}};
  std::uint64_t now = 0;
  for (const Step& s : steps) {
    wait(s.at - now);
    now = s.at;
    EXPECT_EQ(t->xed.text(), s.text) << s.at;
    EXPECT_EQ(t->xed.font().color, s.color) << s.at;
    EXPECT_EQ(t->yed.text(), "2") << s.at;
  }
  EXPECT_FALSE(t->Timer1.enabled());
  // A field the user changed meanwhile is left alone by the blink.
  t->addbtn.userClick();
  t->xed.userSetText("7");
  wait(2000);
  EXPECT_EQ(t->xed.text(), "7");
}

TEST_F(TeleporterTest, KeyFiltersOfTheCoordinateAndAngleFields) {
  t->xed.userSetText("");
  t->xed.userType("a-1.5,V");
  EXPECT_EQ(t->xed.text(), "-1.5,V");
  t->anged.userSetText("");
  t->anged.userType("-9a0.5");
  EXPECT_EQ(t->anged.text(), "90.5");
  sim_->setKey(0x1D, true);  // Ctrl lets everything through the coordinate filter
  t->yed.userSetText("");
  t->yed.userType("q");
  EXPECT_EQ(t->yed.text(), "q");
}

TEST_F(TeleporterTest, ChangeWritesTheFieldsIntoTheFocusedPointOnly) {
  ui::TreeNode* p = pt("p");
  ui::TreeNode* c = cat("c");
  t->Tree.userSelect(p);
  fields("", "4", "5", "6", "", 2);
  t->modbtn.userClick();
  EXPECT_EQ(telData(p).Name, "p");  // an empty name keeps the old one
  EXPECT_EQ(telData(p).Z, 6.0f);
  EXPECT_EQ(telData(p).Angle, 0.0f);
  EXPECT_EQ(telData(p).Interior, 2);
  t->Tree.userSelect(c);
  fields("n", "7", "8", "9");
  t->modbtn.click();
  EXPECT_EQ(telData(c).X, 0.0f);
  EXPECT_EQ(telData(c).Name, "c");
}

TEST_F(TeleporterTest, DeleteForgetsTheSearchPosition) {
  pt("Grove Street");
  pt("Groveland");
  t->sred.userSetText("grove");
  t->sred.userKeyPress(U'\r');
  EXPECT_EQ(telData(t->Tree.focusedNode()).Name, "Grove Street");
  t->delbtn.userClick();
  EXPECT_EQ(searchNode, nullptr);
  t->sred.userKeyPress(U'\r');  // walks from the start, not from a freed node
  EXPECT_EQ(telData(t->Tree.focusedNode()).Name, "Groveland");
}

// The popup menu acts on what the right click leaves selected: with A clicked, a right click
// on B selects B alone, and Delete takes B, Rename edits B; a right click on a node of the
// selection keeps the selection (Delete takes all of it) and focuses that node (Rename edits
// it).
TEST_F(TeleporterTest, ThePopupMenuActsOnWhatTheRightClickLeftSelected) {
  const struct {
    const char* what;
    bool bJoins;  // B Ctrl-clicked into the selection before the right click
    const char* rightClicked;
    ui::MenuItem& item;
    const char* shape;
    const char* editing;  // nullptr: no caption editor
  } cases[] = {
      {"Delete, B outside the selection", false, "B", t->mdelbtn, "A C", nullptr},
      {"Rename, B outside the selection", false, "B", t->mrenbtn, "A B C", "B"},
      {"Delete, A inside the selection", true, "A", t->mdelbtn, "C", nullptr},
      {"Rename, A inside the selection", true, "A", t->mrenbtn, "A B C", "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t->Tree.cancelEdit();
    t->Tree.clear();
    pt("A");
    pt("B");
    pt("C");
    t->Tree.userSelect(find("A"));
    if (c.bJoins) t->Tree.userSelect(find("B"), true);
    t->Tree.userRightClick(find(c.rightClicked));
    EXPECT_EQ(t->Tree.focusedNode(), find(c.rightClicked));
    c.item.userClick();
    EXPECT_EQ(shape(), c.shape);
    EXPECT_EQ(t->Tree.editingNode(), c.editing ? find(c.editing) : nullptr);
  }
}

// Points Delta, Echo, Foxtrot, Golf: Delta clicked, then Golf found by typing "g" into the
// tree or by the find field; Shift+Up selects from Golf, where the focus went: Foxtrot and
// Golf.
TEST_F(TeleporterTest, ShiftSelectsFromTheNodeASearchFound) {
  constexpr int kUp = 0x26;
  const struct {
    const char* what;
    std::function<void()> search;
  } cases[] = {
      {"typed into the tree",
       [&] {
         if (char32_t key = t->Tree.userKeyPress(U'g')) t->Tree.userSearchKey(key);
       }},
      {"the find field",
       [&] {
         t->sred.userSetText("golf");
         t->sred.userKeyPress(U'\r');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t->Tree.clear();
    for (const char* name : {"Delta", "Echo", "Foxtrot", "Golf"}) pt(name);
    t->Tree.userSelect(find("Delta"));
    c.search();
    ASSERT_EQ(t->Tree.focusedNode(), find("Golf"));
    t->Tree.userKeyDown(kUp, ui::ssShift);
    EXPECT_EQ(t->Tree.selectedNodes(), (std::vector<ui::TreeNode*>{find("Foxtrot"), find("Golf")}));
  }
}

// The player opens a category, clicks its point Kid, Ctrl-clicks the top-level point Root and
// closes the category: Kid leaves the selection, and Delete takes Root alone.
TEST_F(TeleporterTest, DeleteTakesOnlyWhatACollapseLeftSelected) {
  ui::TreeNode* category = cat("Category");
  pt("Kid", category);
  pt("Root");
  t->UpdateCount();
  t->Tree.userSetExpanded(category, true);
  t->Tree.userSelect(find("Kid"));
  t->Tree.userSelect(find("Root"), true);
  t->Tree.userSetExpanded(category, false);
  EXPECT_EQ(t->Tree.selectedNodes(), std::vector<ui::TreeNode*>{find("Root")});
  t->delbtn.userClick();
  EXPECT_EQ(shape(), "Category(Kid)");
  EXPECT_EQ(t->Label6.caption(), "1");
}

TEST_F(TeleporterTest, FindWalksThePointsThatContainTheTextAndWraps) {
  ui::TreeNode* a = cat("Grove");  // a category is never a hit
  pt("Grove Street", a);
  pt("Idlewood");
  pt("groveland");
  const char* hits[] = {"Grove Street", "groveland", "Grove Street"};
  t->sred.userSetText("GROVE");
  for (const char* hit : hits) {
    t->sred.userKeyPress(U'\r');
    ASSERT_NE(t->Tree.focusedNode(), nullptr);
    EXPECT_EQ(telData(t->Tree.focusedNode()).Name, hit);
    EXPECT_EQ(t->Tree.selectedCount(), 1);
  }
  t->sred.userSetText("nowhere");
  t->sred.userKeyPress(U'\r');
  EXPECT_EQ(telData(t->Tree.focusedNode()).Name, "Grove Street");
  EXPECT_EQ(t->sred.userKeyPress(U'\r'), 0u);  // Enter is swallowed
  EXPECT_EQ(t->sred.text(), "nowhere");
}

TEST_F(TeleporterTest, DraggingCopiesWithCtrlMovesWithoutAndRefusesAPoint) {
  ui::TreeNode* a = cat("A");
  ui::TreeNode* b = cat("B");
  ui::TreeNode* p = pt("p");
  ui::TreeNode* q = pt("q");
  t->Tree.userSelect(p);
  EXPECT_TRUE(t->Tree.userDragDrop(a, ui::DropMode::On, ui::ssCtrl));
  EXPECT_EQ(shape(), "A(p) B p q");
  EXPECT_TRUE(t->Tree.userDragDrop(b, ui::DropMode::On));
  EXPECT_EQ(shape(), "A(p) B(p) q");
  telModified = false;
  t->Tree.userSelect(q);
  ui::TreeNode* inA = a->child(0);
  EXPECT_FALSE(t->Tree.userDragDrop(inA, ui::DropMode::On));
  EXPECT_EQ(shape(), "A(p) B(p) q");
  EXPECT_FALSE(telModified);
}

TEST_F(TeleporterTest, HeaderClicksSortDescendingThenAscendingAndTheDirectionIsKept) {
  pt("b");
  pt("a");
  cat("z");
  t->Tree.userHeaderClick(0);
  EXPECT_EQ(shape(), "z b a");
  t->Tree.userHeaderClick(0, ui::MouseButton::Right);  // only the left button sorts
  EXPECT_EQ(t->Tree.sortDirection(), ui::SortDirection::Descending);
  t->Tree.userHeaderClick(0);
  EXPECT_EQ(shape(), "z a b");
  t->Tree.userHeaderClick(0);
  t->FormDestroy(*t);
  ui::IniFile ini(settingsFile);
  EXPECT_EQ(ini.readInteger("Teleporter", "SortDirection", -1), 1);
}

TEST_F(TeleporterTest, APointsHintHasItsFiveLines) {
  TTelNodeData d{false, "p"};
  d.X = 1.5f;
  d.Y = 2;
  d.Z = 3;
  d.Angle = 90;
  ui::TreeNode* p = addTelNode(t->Tree, nullptr, d);
  EXPECT_EQ(t->Tree.nodeHint(p), "X: 1.5\r\nY: 2\r\nZ: 3\r\nAngle: 90\r\nInterior: 0");
  EXPECT_EQ(t->Tree.nodeHint(cat("c")), "");
}

TEST_F(TeleporterTest, CopyAndPasteOfSixLines) {
  fields("Home", "1.5", "-2", "3", "90", 0);
  t->copybtn.userClick();
  EXPECT_EQ(plat::system().clipboardText(), "Home\r\n1.5\r\n-2\r\n3\r\n90\r\n0");
  fields("", "", "", "", "", 5);
  t->UpdateButtons();
  EXPECT_TRUE(t->pastebtn.enabled());
  t->pastebtn.userClick();
  EXPECT_EQ(t->nameed.text(), "Home");
  EXPECT_EQ(t->xed.text(), "1.5");
  EXPECT_EQ(t->yed.text(), "-2");
  EXPECT_EQ(t->zed.text(), "3");
  EXPECT_EQ(t->anged.text(), "90");
  EXPECT_EQ(t->intSpin.value(), 0);
  // Five or seven lines: nothing changes, and the button is off.
  for (const char* text : {"a\r\n1\r\n2\r\n3\r\n4", "a\n1\n2\n3\n4\n5\n6"}) {
    plat::system().setClipboardText(0, text);
    t->pastebtn.click();
    EXPECT_EQ(t->nameed.text(), "Home");
    t->UpdateButtons();
    EXPECT_FALSE(t->pastebtn.enabled());
  }
  // An empty line leaves its field.
  plat::system().setClipboardText(0, "B\n\n7\n\n\n3\n");
  t->pastebtn.click();
  EXPECT_EQ(t->nameed.text(), "B");
  EXPECT_EQ(t->xed.text(), "1.5");
  EXPECT_EQ(t->yed.text(), "7");
  EXPECT_EQ(t->intSpin.value(), 3);
}

// The save question of New with each answer, a cancelled "Save as" stopping the New.
TEST_F(TeleporterTest, TheSaveQuestionOfNewWithEachAnswer) {
  const std::string question = "msgbox \"Question\" \"Save changes?\"";
  pt("p");
  telModified = true;
  answerPath(MsgResult::Cancel);
  t->newbtn.userClick();
  EXPECT_EQ(t->Tree.totalCount(), 1);
  answerPath(MsgResult::Yes);
  answerPath(MsgResult::Cancel);  // the Save as dialog
  t->newbtn.userClick();
  EXPECT_EQ(t->Tree.totalCount(), 1);
  EXPECT_TRUE(telModified);
  answerPath(MsgResult::Yes);
  answerPath(MsgResult::Ok, path("list.gtf2"));
  t->newbtn.userClick();
  EXPECT_EQ(t->Tree.totalCount(), 0);
  EXPECT_FALSE(telModified);
  EXPECT_EQ(telFileName, "");
  EXPECT_EQ(t->caption(), "Teleporter");
  std::vector<TelItem> saved = readTreeFile(file("list.gtf2"), 1252).roots;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].data.Name, "p");
  pt("q");
  telModified = true;
  answerPath(MsgResult::No);
  t->newbtn.userClick();
  EXPECT_EQ(t->Tree.totalCount(), 0);
  std::vector<std::string> b = boxes();
  ASSERT_EQ(b.size(), 6u);
  EXPECT_EQ(b[0], question + " -> cancel");
}

TEST_F(TeleporterTest, AFailedSaveKeepsTheOldFileAndStopsTheOpen) {
  pt("p");
  answerPath(MsgResult::Ok, path("list.gtf2"));
  t->saveasbtn.userClick();
  EXPECT_EQ(t->caption(), "Teleporter - list.gtf2");
  const std::string before = file("list.gtf2");
  pt("q");
  telModified = true;
  sim_->setDiskFree(0);
  answerPath(MsgResult::Yes);
  t->openbtn.userClick();  // the save fails: no open dialog
  sim_->setDiskFree(std::nullopt);
  EXPECT_EQ(file("list.gtf2"), before);
  EXPECT_TRUE(telModified);
  EXPECT_EQ(t->Tree.totalCount(), 2);
  for (const std::string& line : boxes()) EXPECT_EQ(line.find("open-dialog"), std::string::npos);
}

TEST_F(TeleporterTest, SavingAnEmptiedListWritesAnEmptyList) {
  pt("p");
  answerPath(MsgResult::Ok, path("list.gtf2"));
  t->saveasbtn.userClick();
  t->Tree.userSelect(t->Tree.first());
  t->delbtn.userClick();
  t->UpdateButtons();
  EXPECT_TRUE(t->savebtn.enabled());
  EXPECT_FALSE(t->saveasbtn.enabled());
  t->savebtn.userClick();
  EXPECT_EQ(readTreeFile(file("list.gtf2"), 1252).roots.size(), 0u);
  EXPECT_FALSE(telModified);
}

TEST_F(TeleporterTest, OpenAndDropLoadAListOrAPointIni) {
  plat::files().writeFile(path("b.gtf"), "[Home]\r\nX=1,5\r\nY=2\r\nZ=3\r\n[Away]\r\nX=4\r\n");
  pt("p");
  std::vector<TelItem> roots(1);
  roots[0].data.Name = "Saved";
  plat::files().writeFile(path("a.gtf2"), writeTreeFile(roots));
  answerPath(MsgResult::Ok, path("a.gtf2"));
  t->openbtn.userClick();
  EXPECT_EQ(shape(), "Saved");
  EXPECT_EQ(telFileName, path("a.gtf2"));
  EXPECT_EQ(telOpenDir, plat::files().programDirectory());
  EXPECT_TRUE(telOpened);
  // Three files dropped: the first only; another extension: nothing.
  t->WMDropFiles({path("b.gtf"), path("a.gtf2"), path("c.gtf")});
  EXPECT_EQ(shape(), "Away Home");
  EXPECT_EQ(telData(find("Home")).X, 1.5f);
  EXPECT_EQ(telFileName, "");
  t->WMDropFiles({path("notes.txt")});
  EXPECT_EQ(shape(), "Away Home");
  // The merge adds behind what is there and marks the list changed.
  answerPath(MsgResult::Ok, path("a.gtf2"));
  t->N1Click(*t);
  EXPECT_EQ(shape(), "Away Home Saved");
  EXPECT_TRUE(telModified);
}

// --- A load that fails ---------------------------------------------------------------------

// How a file reaches the list.
enum class Way { open, drop, merge };

struct FailedLoad {
  const char* what;
  const char* name;                             // in the program's folder
  std::function<void(sim::SimPlatform&)> make;  // nothing: no such file
  const char* message;  // the error box ("" for PATH: the file that cannot be opened)
  bool mergeReadsIt = false;  // the merge takes a text that is no number for 0
};

std::string listWithTwoPoints() {
  return writeTreeFile({TelItem{{false, "First", 1, 1, 1}}, TelItem{{false, "Second", 2, 2, 2}}});
}

std::vector<FailedLoad> failedLoads() {
  auto put = [](const char* name, std::string bytes) {
    return [name, bytes](sim::SimPlatform& s) {
      s.writeFile(s.programDirectory() + name, bytes);
    };
  };
  auto held = [put](const char* name, std::string bytes) {
    return [put, name, bytes](sim::SimPlatform& s) {
      put(name, bytes)(s);
      s.holdFile(s.programDirectory() + name, /*shared=*/false);
    };
  };
  std::string cut = listWithTwoPoints();
  cut.resize(cut.size() - 5);
  std::string badRecord = listWithTwoPoints();
  badRecord[badRecord.size() - 2] = 0x13;  // the second point's interior tag
  return {
      {"list held open", "held.gtf2", held("held.gtf2", listWithTwoPoints()), ""},
      {"point INI held open", "held.gtf", held("held.gtf", "[P]\r\nX=1\r\nY=2\r\nZ=3\r\n"), ""},
      {"missing list", "gone.gtf2", nullptr, ""},
      {"missing point INI", "gone.gtf", nullptr, ""},
      {"truncated list", "cut.gtf2", put("cut.gtf2", cut), kTelReadError},
      {"record that did not read whole", "bad.gtf2", put("bad.gtf2", badRecord), kTelInvalidValue},
      {"no list at all", "text.gtf2", put("text.gtf2", "[Point]\r\nX=1\r\nY=2\r\n"), kTelWrongFormat},
      {"point INI with a bad number", "bad.gtf",
       put("bad.gtf", "[P]\r\nX=1\r\nY=2\r\nZ=3\r\n[Q]\r\nX=1\r\nY=abc\r\nZ=3\r\n"),
       "'abc' is not a valid floating point value.", /*mergeReadsIt=*/true},
      {"another extension", "notes.txt", put("notes.txt", listWithTwoPoints()), kTelWrongFormat},
  };
}

class TeleporterFailedLoadTest : public TeleporterTest,
                                 public ::testing::WithParamInterface<std::tuple<Way, FailedLoad>> {};

// A load that fails leaves the window as it was (list, count, caption, file name, Save) and
// says why; Save then writes the earlier list over its own file: the file stays as it was.
TEST_P(TeleporterFailedLoadTest, TheWindowStaysAndSaveKeepsTheEarlierFile) {
  const auto& [way, c] = GetParam();
  pt("Home", cat("Places"));
  pt("Beach");
  answerPath(MsgResult::Ok, path("earlier.gtf2"));
  t->saveasbtn.userClick();
  const std::string earlier = file("earlier.gtf2");
  if (c.make) c.make(*sim_);
  t->UpdateCount();
  t->UpdateButtons();
  const std::string shapeBefore = shape();
  log();

  const std::string failing = path(c.name);
  if (way == Way::open) {
    answerPath(MsgResult::Ok, failing);
    t->openbtn.userClick();
  } else if (way == Way::drop) {
    t->userDropFiles({failing});
  } else {
    answerPath(MsgResult::Ok, failing);
    t->get<ui::MenuItem>("N1").userClick();
  }

  std::vector<std::string> told;
  for (const std::string& line : log())
    if (line.rfind("msgbox", 0) == 0) told.push_back(line);
  std::string message = *c.message ? c.message : "Cannot open file \"" + failing + "\".";
  if (message.back() != '.') message += '.';  // as the error box ends a message
  // A dropped file of another extension is no list: the drop is passed over. The dialogs of
  // Open and Merge take no file that is not there: nothing is read, nothing to tell.
  if ((way == Way::drop && std::string(c.name) == "notes.txt") || (way != Way::drop && !c.make))
    EXPECT_EQ(told, std::vector<std::string>{});
  else
    EXPECT_EQ(told, std::vector<std::string>{"msgbox \"Quarnel\" " + sim::quoted(message) +
                                             " -> ok"});
  EXPECT_EQ(shape(), shapeBefore);
  EXPECT_EQ(t->Label6.caption(), "2");
  EXPECT_EQ(t->caption(), "Teleporter - earlier.gtf2");
  EXPECT_EQ(telFileName, path("earlier.gtf2"));
  EXPECT_FALSE(telModified);
  EXPECT_TRUE(t->savebtn.enabled());

  t->savebtn.userClick();
  EXPECT_EQ(file("earlier.gtf2"), earlier);
  EXPECT_EQ(readTreeFile(file("earlier.gtf2"), 1252).roots.size(), 2u);
  sim_->releaseFile(failing);
}

std::string failedLoadName(
    const ::testing::TestParamInfo<TeleporterFailedLoadTest::ParamType>& info) {
  static const char* ways[] = {"Open", "Drop", "Merge"};
  std::string name = ways[static_cast<int>(std::get<0>(info.param))];
  for (const char* p = std::get<1>(info.param).what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

std::vector<std::tuple<Way, FailedLoad>> failedLoadsEveryWay() {
  std::vector<std::tuple<Way, FailedLoad>> out;
  for (Way way : {Way::open, Way::drop, Way::merge})
    for (const FailedLoad& c : failedLoads())
      if (way != Way::merge || !c.mergeReadsIt) out.emplace_back(way, c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, TeleporterFailedLoadTest,
                         ::testing::ValuesIn(failedLoadsEveryWay()), failedLoadName);

// A count beyond the nodes present is a list of the nodes present: it loads and names its
// file, and Save writes it there, the earlier list's file untouched.
TEST_F(TeleporterTest, AListThatAnnouncesMoreNodesLoadsTheNodesPresent) {
  pt("Beach");
  answerPath(MsgResult::Ok, path("earlier.gtf2"));
  t->saveasbtn.userClick();
  const std::string earlier = file("earlier.gtf2");
  std::string more = listWithTwoPoints();
  more[12] = 9;
  plat::files().writeFile(path("more.gtf2"), more);
  log();
  answerPath(MsgResult::Ok, path("more.gtf2"));
  t->openbtn.userClick();
  EXPECT_EQ(shape(), "First Second");
  EXPECT_EQ(t->caption(), "Teleporter - more.gtf2");
  for (const std::string& line : log()) EXPECT_NE(line.rfind("msgbox", 0), 0u) << line;
  t->savebtn.userClick();
  EXPECT_EQ(file("earlier.gtf2"), earlier);
  EXPECT_EQ(file("more.gtf2"), listWithTwoPoints());
}

// A save the system refuses keeps the file and the list as they were and says so; a read-only
// list is made writable and saved.
TEST_F(TeleporterTest, ARefusedSaveKeepsFileAndListAndSaysSo) {
  pt("Beach");
  answerPath(MsgResult::Ok, path("list.gtf2"));
  t->saveasbtn.userClick();
  const std::string before = file("list.gtf2");
  const std::string refused =
      "msgbox \"Quarnel\" " + sim::quoted("Cannot create file \"" + path("list.gtf2") + "\".") +
      " -> ok";
  const std::function<void(sim::SimPlatform&, const std::string&)> ways[] = {
      [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, false); },
      [](sim::SimPlatform& s, const std::string&) { s.setDiskFree(0); },
  };
  for (const auto& fail : ways) {
    pt("More");
    telModified = true;
    fail(*sim_, path("list.gtf2"));
    log();
    t->savebtn.userClick();
    std::vector<std::string> told;
    for (const std::string& line : log())
      if (line.rfind("msgbox", 0) == 0) told.push_back(line);
    sim_->releaseFile(path("list.gtf2"));
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(told, std::vector<std::string>{refused});
    EXPECT_EQ(file("list.gtf2"), before);
    EXPECT_TRUE(telModified);
    EXPECT_EQ(t->caption(), "Teleporter - list.gtf2");
  }
  sim_->setReadOnly(path("list.gtf2"), true);
  t->savebtn.userClick();
  EXPECT_EQ(readTreeFile(file("list.gtf2"), 1252).roots.size(), 3u);
  EXPECT_FALSE(telModified);
}

// A refused Save as leaves the window naming the file it named (or none), its caption as it
// was and the list modified, whatever refused the write; the chosen file is not made or
// stays as it was, the player is told once, and a close whose save is refused stays open.
TEST_F(TeleporterTest, ARefusedSaveAsKeepsTheNameAndTheCaption) {
  const std::string chosen = path("chosen.gtf2");
  struct Way {
    const char* what;
    std::function<void()> fail, mend;
  };
  const Way ways[] = {
      {"held open by another program",
       [&] {
         plat::files().writeFile(chosen, "theirs");
         sim_->holdFile(chosen, false);
       },
       [&] {
         sim_->releaseFile(chosen);
         EXPECT_EQ(file("chosen.gtf2"), "theirs");
         plat::files().deleteFile(chosen);
       }},
      {"a read-only folder", [&] { sim_->setReadOnly("C:\\Quarnel", true); },
       [&] { sim_->setReadOnly("C:\\Quarnel", false); }},
      {"a full disk", [&] { sim_->setDiskFree(0); }, [&] { sim_->setDiskFree(std::nullopt); }},
  };
  const std::string refused =
      "msgbox \"Quarnel\" " + sim::quoted("Cannot create file \"" + chosen + "\".") + " -> ok";
  for (bool named : {false, true}) {
    if (named) {
      answerPath(MsgResult::Ok, path("list.gtf2"));
      t->saveasbtn.userClick();
    }
    const std::string name = telFileName, caption = t->caption();
    ASSERT_EQ(caption, named ? "Teleporter - list.gtf2" : "Teleporter");
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.what) + (named ? ", named" : ", no name yet"));
      pt("More");
      telModified = true;
      way.fail();
      log();
      answerPath(MsgResult::Ok, chosen);
      t->saveasbtn.userClick();
      EXPECT_EQ(boxes(), (std::vector<std::string>{"save-dialog -> " + chosen, refused}));
      EXPECT_EQ(telFileName, name);
      EXPECT_EQ(t->caption(), caption);
      EXPECT_TRUE(telModified);
      if (!named) {  // Yes to the close question: Save asks, the write is refused again
        answerPath(MsgResult::Yes);
        answerPath(MsgResult::Ok, chosen);
        bool canClose = true;
        t->FormCloseQuery(*t, canClose);
        EXPECT_FALSE(canClose);
        EXPECT_EQ(telFileName, name);
        EXPECT_EQ(t->caption(), caption);
      }
      way.mend();
      EXPECT_FALSE(plat::files().fileExists(chosen));
    }
  }
  EXPECT_EQ(readTreeFile(file("list.gtf2"), 1252).roots.size(), 3u);  // written once, named
}

// A dropped name is taken as a buffer of 256 UTF-16 units holds it: a Cyrillic path of 141
// characters (some 270 UTF-8 bytes) loads as Open loads it.
TEST_F(TeleporterTest, ADroppedNameIsCutAt256CharactersNotBytes) {
  const std::string folder = plat::files().programDirectory();  // "C:\Quarnel\": 11 characters
  std::string name;
  for (int i = 0; i < 141 - 11 - 5; ++i) name += "Д";
  const std::string longPath = folder + name + ".gtf2";
  ASSERT_EQ(ui::codePointCount(longPath), 141u);
  ASSERT_GT(longPath.size(), 256u);
  // Put by another program, as a player's own list is.
  std::ofstream(sim_->hostPath(longPath), std::ios::binary) << listWithTwoPoints();
  t->userDropFiles({longPath});
  EXPECT_EQ(shape(), "First Second");
  EXPECT_EQ(telFileName, longPath);
}

// Past 256 units the name is cut between characters: a name whose 256th unit begins a
// surrogate pair loses the whole character, never half of it.
// A point INI of the point `name` whose full path has 255 UTF-16 units and ends in ".gtf":
// two folders of 100 characters (a file system keeps at most 255 bytes a name), then a name
// that fills the units.
std::string pointIniOf255Units(const std::string& name) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "Ж";
  std::string path = plat::files().programDirectory();
  for (int i = 0; i < 2; ++i) {
    path += hundred + "\\";
    EXPECT_TRUE(plat::files().createDirectory(path));
  }
  while (ui::codePointCount(path) < 255 - 4) path += "Ж";
  path += ".gtf";
  EXPECT_EQ(ui::codePointCount(path), 255u);
  plat::files().writeFile(path, "[" + name + "]\r\nX=1\r\nY=2\r\nZ=3\r\n");
  return path;
}

TEST_F(TeleporterTest, ADroppedNameBeyond256CharactersIsCutBetweenCharacters) {
  const std::string head = pointIniOf255Units("Cut");
  // U+1F600 takes units 256 and 257: the cut keeps 255, never one half of the pair.
  const std::string dropped = head + "\xF0\x9F\x98\x80" + "2";
  plat::files().writeFile(dropped, listWithTwoPoints());
  t->userDropFiles({dropped});
  EXPECT_EQ(shape(), "Cut") << "the point INI the cut name names";
}

// The buffer's edge itself: a name of exactly 256 units is taken whole, one of 257 loses its
// last unit and no more.
TEST_F(TeleporterTest, ADroppedNameOf256UnitsIsWholeAnd257IsCutTo256) {
  const std::string point = pointIniOf255Units("Point");
  const std::string list = point + "2";  // 256 units, a list
  plat::files().writeFile(list, listWithTwoPoints());
  t->userDropFiles({list});
  EXPECT_EQ(shape(), "First Second");
  EXPECT_EQ(telFileName, list);
  t->userDropFiles({point});
  ASSERT_EQ(shape(), "Point");
  t->userDropFiles({list + "x"});
  EXPECT_EQ(shape(), "First Second") << "the list its first 256 units name";
  EXPECT_EQ(telFileName, list);
}

TEST_F(TeleporterTest, ClosingAskedNoLetsTheMainWindowEndWithoutAsking) {
  pt("p");
  telModified = true;
  telAddedByKey = true;
  answerPath(MsgResult::Cancel);
  bool canClose = true;
  t->FormCloseQuery(*t, canClose);
  EXPECT_FALSE(canClose);
  answerPath(MsgResult::No);
  canClose = true;
  t->FormCloseQuery(*t, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_FALSE(telAddedByKey);
}

// --- Current and Apply ---------------------------------------------------------------------

struct CurrentCase {
  bool v101;
  bool inVehicle;
  float pedHeading;          // on foot
  float rightX, forwardX;    // in a vehicle
  const char* angle;
};

class TeleporterCurrentTest : public TeleporterTest,
                              public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(TeleporterCurrentTest, CurrentReadsPositionHeadingAndInterior) {
  const CurrentCase& c = GetParam();
  startGame(c.v101);
  const Addr ped = peek<Addr>(gameAddrs.playerPedAddr);
  poke(ped + entity::interior, std::int32_t{3});
  if (c.inVehicle) {
    poke(gameAddrs.posEntityAddr, Addr{plat::kSeedVehicle});
    poke(gameAddrs.playerVehAddr, Addr{plat::kSeedVehicle});
    poke(plat::kSeedVehicleMatrix + 0x00, c.rightX);
    poke(plat::kSeedVehicleMatrix + 0x10, c.forwardX);
  } else {
    poke(ped + ped::heading, c.pedHeading);
  }
  t->curbtn.userClick();
  EXPECT_EQ(t->xed.text(), c.inVehicle ? "2500" : "2495");
  EXPECT_EQ(t->yed.text(), "-1687.5");
  EXPECT_EQ(t->zed.text(), "13.5");
  EXPECT_EQ(t->anged.text(), c.angle);
  EXPECT_EQ(t->intSpin.value(), 3);
  EXPECT_EQ(t->Tree.totalCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FootAndVehicle, TeleporterCurrentTest,
    ::testing::Values(CurrentCase{false, false, -1.5707964f, 0, 0, "90"},
                      CurrentCase{true, false, 1.5707964f, 0, 0, "270"},
                      CurrentCase{false, true, 0, 1, 0, "0"},
                      CurrentCase{true, true, 0, 0, 1, "90"}));

TEST_F(TeleporterTest, ApplyTeleportsWithAngleZeroWhenItIsEmpty) {
  fields("", "100", "200", "30");
  t->applybtn.userClick();
  const Addr ped = peek<Addr>(gameAddrs.playerPedAddr);
  const Addr mat = peek<Addr>(ped + entity::matrix);
  EXPECT_EQ(peek<float>(mat + matrix::posX), 100.0f);
  EXPECT_EQ(peek<float>(mat + matrix::posZ), 30.2f);
  EXPECT_EQ(peek<float>(ped + ped::heading), 0.0f);
  // Invalid text: nothing is sent.
  log();
  fields("", "1x", "200", "30");
  t->applybtn.userClick();
  EXPECT_EQ(peek<float>(mat + matrix::posX), 100.0f);
}

// The interior typed below its range while the edit keeps the focus goes to the game held to
// the range (0), never as the typed -5.
TEST_F(TeleporterTest, ApplyHoldsTheTypedInteriorToItsRange) {
  const Addr ped = peek<Addr>(gameAddrs.playerPedAddr);
  poke(ped + entity::interior, std::int32_t{3});
  fields("", "100", "200", "30");
  t->intSpin.setText("-5");
  t->applybtn.userClick();
  EXPECT_EQ(peek<float>(peek<Addr>(ped + entity::matrix) + matrix::posX), 100.0f);
  EXPECT_EQ(peek<std::int32_t>(ped + entity::interior), 0);
}

// The case of the report: -5 typed as the interior while the edit keeps the focus (a click
// that does not take it, as the runner's) went into the point, the clipboard and so later the
// game. Add, Change and Copy take 0, the range's least.
TEST_F(TeleporterTest, AddChangeAndCopyHoldTheTypedInteriorToItsRange) {
  fields("Home", "1", "2", "3", "90");
  t->intSpin.setText("-5");
  t->addbtn.click();
  ui::TreeNode* home = find("Home");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(telData(home).Interior, 0);
  t->copybtn.click();
  EXPECT_EQ(plat::system().clipboardText(), "Home\r\n1\r\n2\r\n3\r\n90\r\n0");
  telData(home).Interior = 7;
  t->Tree.userSelect(home);
  t->intSpin.setText("-5");
  t->modbtn.click();
  EXPECT_EQ(telData(home).Interior, 0);
  EXPECT_EQ(t->intSpin.text(), "-5");  // the edit shows what was typed until it is left
}

TEST_F(TeleporterTest, WithoutTheGameCurrentAsksToStartIt) {
  sim_->stopGame();
  log();
  answerPath(MsgResult::No);
  t->curbtn.userClick();
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "msgbox \"Running GTA: SA\" \"GTA: San Andreas is not running!\\r\\n\\r\\n"
                         "Want to start her?\" -> no"}));
  EXPECT_EQ(t->xed.text(), "");
}

}  // namespace
}  // namespace quarnel::test
