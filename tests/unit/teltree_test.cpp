// The teleporter's trees: the sort rule in both directions, a list file into a tree and
// back, the import of point INI files under either decimal separator (strict and lenient),
// and the walks the rows use.
#include "tools/teleporter/teltree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/teleporter/telfile.h"
#include "teltree_fixture.h"
#include "ui/controls.h"

namespace quarnel {
namespace {

class TelTreeTest : public test::TelTreeFixture {
 protected:

  ui::TreeNode* cat(const std::string& name, ui::TreeNode* parent = nullptr) {
    TTelNodeData d;
    d.IsCategory = true;
    d.Name = name;
    return addTelNode(*tree_, parent, d);
  }
  ui::TreeNode* pt(const std::string& name, ui::TreeNode* parent = nullptr, float x = 0) {
    TTelNodeData d;
    d.Name = name;
    d.X = x;
    return addTelNode(*tree_, parent, d);
  }
  // "+Cat(-a -b) -c": categories with +, points with -.
  std::string shape(const ui::TreeNode* parent = nullptr) const {
    const auto& nodes = parent ? parent->children() : tree_->roots();
    std::string out;
    for (const auto& n : nodes) {
      if (!out.empty()) out += ' ';
      out += (isCategory(n.get()) ? "+" : "-") + tree_->nodeText(n.get());
      if (n->childCount()) out += "(" + shape(n.get()) + ")";
    }
    return out;
  }
  void put(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  // The program's folder is the simulation's host folder.
  static std::string path(const std::string& name) { return "C:\\Quarnel\\" + name; }
};

TEST_F(TelTreeTest, CategoriesComeFirstInBothDirectionsOnEveryLevel) {
  pt("beta");
  ui::TreeNode* zoo = cat("Zoo");
  pt("Grove", zoo);
  cat("inner", zoo);
  pt("alpha", zoo);
  pt("Alpha2");
  cat("apple");
  pt("Дом");
  pt("дача");
  tree_->sort(nullptr, 0, ui::SortDirection::Ascending);
  EXPECT_EQ(shape(), "+apple +Zoo(+inner -alpha -Grove) -Alpha2 -beta -дача -Дом");
  tree_->sort(nullptr, 0, ui::SortDirection::Descending);
  EXPECT_EQ(shape(), "+Zoo(+inner -Grove -alpha) +apple -Дом -дача -beta -Alpha2");
}

TEST_F(TelTreeTest, NamesCompareWithoutRegardToCase) {
  // Each pair: the first sorts before the second, and equal names (by case) keep their order.
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"abc", "ABD", -1}, {"ABC", "abd", -1}, {"Grove", "grove", 0},
      {"Дом", "дом", 0},  {"ёж", "ЁЖ", 0},    {"a", "ab", -1},
      {"", "a", -1},      {"z", "а", -1},  // Latin before Cyrillic
  };
  for (const Case& c : cases) {
    tree_->clear();
    ui::TreeNode* a = pt(c.a);
    ui::TreeNode* b = pt(c.b);
    int r = TreeCompareNodes(a, b, ui::SortDirection::Ascending);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    int d = TreeCompareNodes(a, b, ui::SortDirection::Descending);
    EXPECT_EQ((d > 0) - (d < 0), -c.sign) << c.a << " / " << c.b;
  }
}

TEST_F(TelTreeTest, CountsPathsAndCaptionsFollowTheRecords) {
  ui::TreeNode* cities = cat("Cities");
  ui::TreeNode* ls = cat("Los Santos", cities);
  pt("Grove", ls);
  pt("Top");
  cat("Empty");
  EXPECT_EQ(pointCount(*tree_), 2);
  EXPECT_EQ(categoryCount(*tree_), 3);
  EXPECT_EQ(categoryPath(ls), "Cities\\Los Santos\\");
  EXPECT_EQ(categoryPath(cities), "Cities\\");
  EXPECT_EQ(tree_->nodeText(ls), "Los Santos");
}

TEST_F(TelTreeTest, AListFileLoadsIntoATreeAndWritesBackTheSame) {
  ui::TreeNode* a = cat("A");
  pt("B", a, 1);
  ui::TreeNode* c = cat("Пусто");
  tree_->setExpanded(a, true);
  pt("Mixed Дом", c, -2.5f);
  std::string bytes = writeTreeFile(treeItems(*tree_));
  pt("extra");  // replaced by the load
  loadTreeBytes(*tree_, bytes);
  EXPECT_EQ(shape(), "+A(-B) +Пусто(-Mixed Дом)");
  EXPECT_TRUE(tree_->roots()[0]->expanded());
  EXPECT_FALSE(tree_->roots()[1]->expanded());
  EXPECT_EQ(writeTreeFile(treeItems(*tree_)), bytes);
}

// A file's selected nodes are selected again where they show: one inside a closed category is
// not (a Delete would take what nobody sees), one inside an open category and a top-level one
// are.
TEST_F(TelTreeTest, AListFileSelectsOnlyTheNodesThatShow) {
  std::vector<TelItem> roots(3);
  roots[0].data = TTelNodeData{true, "Closed"};
  roots[0].children.resize(1);
  roots[0].children[0].data = TTelNodeData{false, "Hidden"};
  roots[0].children[0].selected = true;
  roots[1].data = TTelNodeData{true, "Open"};
  roots[1].expanded = true;
  roots[1].children.resize(1);
  roots[1].children[0].data = TTelNodeData{false, "Inside"};
  roots[1].children[0].selected = true;
  roots[2].data = TTelNodeData{false, "Top"};
  roots[2].selected = true;
  loadTreeBytes(*tree_, writeTreeFile(roots));
  std::vector<std::string> selected;
  for (ui::TreeNode* n : tree_->selectedNodes()) selected.push_back(tree_->nodeText(n));
  EXPECT_EQ(selected, (std::vector<std::string>{"Inside", "Top"}));
  EXPECT_FALSE(tree_->roots()[0]->expanded());
  EXPECT_TRUE(tree_->roots()[1]->expanded());
}

TEST_F(TelTreeTest, AFailedLoadRaisesTheMessageAndLeavesTheTreeAsItWas) {
  pt("Kept", cat("Before"));
  std::string two = writeTreeFile({TelItem{{false, "First"}}, TelItem{{false, "Second"}}});
  two.resize(two.size() - 5);
  try {
    loadTreeBytes(*tree_, two);
    FAIL() << "no error";
  } catch (const ui::LibraryError& e) {
    EXPECT_EQ(e.message(), kTelReadError);
  }
  EXPECT_EQ(shape(), "+Before(-Kept)") << "no node of the file, the cut one least of all";
  EXPECT_FALSE(tree_->updating());
  EXPECT_THROW(loadTreeFile(*tree_, path("missing.gtf2")), ui::LibraryError);
  EXPECT_EQ(shape(), "+Before(-Kept)");
}

// "-Name": the points of a read list, in order.
std::string names(const std::vector<TelItem>& items) {
  std::string out;
  for (const TelItem& item : items) out += (out.empty() ? "-" : " -") + item.data.Name;
  return out;
}

// A point list's names are 8-bit text of the system's code page, whichever it is.
TEST_F(TelTreeTest, APointIniNamesReadInTheSystemCodePage) {
  put("places.gtf", "[\xA3\xF3" "d\x9F]\r\nX=1\r\n[Pozna\xF1]\r\nX=2\r\n");  // in code page 1250
  sim_->setAnsiCodePage(1250);
  EXPECT_EQ(names(readPointIni(path("places.gtf"), /*lenient=*/false)), "-Łódź -Poznań");
}

TEST_F(TelTreeTest, APointIniReadsUnderEitherDecimalSeparator) {
  put("old.gtf",
      "[Home]\r\nX=1.5\r\nY=-2,25\r\nZ=3\r\nAngle=90.5\r\nInt=3\r\n"
      "[\xC4\xEE\xEC]\r\nX=10\r\nY=20\r\nZ=30\r\n"  // "Дом" in code page 1251; no angle, no
                                                    // interior
      "[Hex]\r\nX=0\r\nY=0\r\nZ=0\r\nInt=0x10\r\n");
  sim_->setAnsiCodePage(1251);
  for (char separator : {'.', ','}) {
    sim_->setDecimalSeparator(separator);
    const std::vector<TelItem> items = readPointIni(path("old.gtf"), /*lenient=*/false);
    ASSERT_EQ(names(items), "-Home -Дом -Hex") << "file order, no sorting";
    const TTelNodeData& home = items[0].data;
    EXPECT_FALSE(home.IsCategory);
    EXPECT_EQ(home.X, 1.5f);
    EXPECT_EQ(home.Y, -2.25f);
    EXPECT_EQ(home.Z, 3.0f);
    EXPECT_EQ(home.Angle, 90.5f);
    EXPECT_EQ(home.Interior, 3);
    EXPECT_EQ(items[1].data.Angle, 0.0f);
    EXPECT_EQ(items[1].data.Interior, 0);
    EXPECT_EQ(items[2].data.Interior, 16);
  }
}

TEST_F(TelTreeTest, TheStrictReadNamesTheTextItCouldNotReadAndKeepsNoPoint) {
  put("bad.gtf", "[P]\r\nX=1.5\r\nY=0\r\nZ=0\r\n[Q]\r\nX=1.5\r\nY=abc\r\nZ=0\r\n"
                 "[R]\r\nX=1.5.5\r\nY=0\r\nZ=0\r\n");  // GetNumber changes only the first "."
  sim_->setDecimalSeparator(',');
  try {
    readPointIni(path("bad.gtf"), false);
    FAIL() << "no error";
  } catch (const ui::LibraryError& e) {
    EXPECT_EQ(e.message(), "'abc' is not a valid floating point value");
  }
  put("bad.gtf", "[R]\r\nX=1.5.5\r\nY=0\r\nZ=0\r\n");
  EXPECT_THROW(readPointIni(path("bad.gtf"), false), ui::LibraryError);
}

TEST_F(TelTreeTest, TheMergeReadGivesZeroForMissingAndBadNumbers) {
  put("merge.gtf",
      "[Home]\r\nX=1.5\r\nY=1,5\r\nZ=abc\r\nInt=zz\r\n"
      "[Far]\r\nX=1e300\r\nY=-0,5\r\nZ=7\r\nAngle=180\r\n");
  for (char separator : {'.', ','}) {
    sim_->setDecimalSeparator(separator);
    const std::vector<TelItem> items = readPointIni(path("merge.gtf"), /*lenient=*/true);
    ASSERT_EQ(names(items), "-Home -Far");
    const TTelNodeData& home = items[0].data;
    EXPECT_EQ(home.X, 1.5f);
    EXPECT_EQ(home.Y, 1.5f);
    EXPECT_EQ(home.Z, 0.0f);
    EXPECT_EQ(home.Angle, 0.0f);
    EXPECT_EQ(home.Interior, 0);
    const TTelNodeData& far = items[1].data;
    EXPECT_EQ(far.X, 0.0f) << "beyond a Single";
    EXPECT_EQ(far.Y, -0.5f);
    EXPECT_EQ(far.Angle, 180.0f);
  }
}

// A point INI that cannot be read is no empty one: its points would be lost at the next save.
TEST_F(TelTreeTest, APointIniThatCannotBeReadFailsForEitherRead) {
  put("held.gtf", "[P]\r\nX=1\r\n");
  sim_->holdFile(path("held.gtf"), /*shared=*/false);
  for (const char* name : {"none.gtf", "held.gtf"})
    for (bool lenient : {false, true}) {
      try {
        readPointIni(path(name), lenient);
        ADD_FAILURE() << name << " read";
      } catch (const ui::LibraryError& e) {
        EXPECT_EQ(e.message(), "Cannot open file \"" + path(name) + "\".");
      }
    }
  sim_->releaseFile(path("held.gtf"));
}

TEST_F(TelTreeTest, SavingWritesTheWholeListOrLeavesTheOldFile) {
  pt("Home", cat("A"), 1.5f);
  saveTreeFile(*tree_, path("list.gtf2"));
  std::optional<std::string> saved = plat::files().readFile(path("list.gtf2"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, writeTreeFile(treeItems(*tree_)));

  // A read-only file is replaced all the same.
  sim_->setReadOnly(path("list.gtf2"), true);
  pt("Second");
  saveTreeFile(*tree_, path("list.gtf2"));
  EXPECT_EQ(*plat::files().readFile(path("list.gtf2")), writeTreeFile(treeItems(*tree_)));

  // A full disk: the error, and the file as it was.
  const std::string before = *plat::files().readFile(path("list.gtf2"));
  pt("Third");
  sim_->setDiskFree(10);
  EXPECT_THROW(saveTreeFile(*tree_, path("list.gtf2")), ui::LibraryError);
  EXPECT_EQ(*plat::files().readFile(path("list.gtf2")), before);
  sim_->setDiskFree(std::nullopt);

  // An emptied list empties its file: the deleted points do not come back.
  tree_->clear();
  saveTreeFile(*tree_, path("list.gtf2"));
  EXPECT_EQ(plat::files().readFile(path("list.gtf2"))->size(), 16u);
}

TEST_F(TelTreeTest, MergingAddsEachFileAfterTheListByItsExtension) {
  ui::Form other("stagingfrm");
  ui::Tree& staging = other.add<ui::Tree>("Tree2");
  wireTelTree(staging);
  put("cats.gtf2", writeTreeFile({TelItem{{true, "Zone"}, true, false, {TelItem{{false, "In"}}}},
                                  TelItem{{false, "Loose"}}}));
  put("points.gtf", "[Old]\r\nX=1,5\r\nY=2.5\r\nZ=x\r\n");
  put("notes.txt", "[Not]\r\nX=1\r\n");
  put("broken.gtf2", "broken file!");
  pt("existing");
  mergeFile(*tree_, staging, path("cats.gtf2"));
  mergeFile(*tree_, staging, path("points.gtf"));
  EXPECT_EQ(shape(), "-existing +Zone(-In) -Loose -Old");
  EXPECT_TRUE(tree_->roots()[1]->expanded());
  const TTelNodeData& old = telData(tree_->roots()[3].get());
  EXPECT_EQ(old.X, 1.5f);
  EXPECT_EQ(old.Y, 2.5f);
  EXPECT_EQ(old.Z, 0.0f);
  EXPECT_THROW(mergeFile(*tree_, staging, path("broken.gtf2")), ui::LibraryError);
  EXPECT_EQ(shape(), "-existing +Zone(-In) -Loose -Old") << "the list as it was";
  EXPECT_EQ(staging.totalCount(), 1 + 1 + 1) << "the staging as it was";
  EXPECT_THROW(mergeFile(*tree_, staging, path("notes.txt")), ui::LibraryError);
  EXPECT_EQ(shape(), "-existing +Zone(-In) -Loose -Old");
  tree_->sort(nullptr, 0, ui::SortDirection::Ascending);
  EXPECT_EQ(shape(), "+Zone(-In) -existing -Loose -Old");
}

}  // namespace
}  // namespace quarnel
