// The cheat panel window: the rows built from the table, mass selection, scrolling, the
// rows disabled under version 1.01, the hotkey labels and the vehicle list.
#include "info/info.h"
#include "tools/teleporter/teleporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "info/cheatrows.h"
#include "info/hotkeys.h"
#include "info/panelparts.h"
#include "game/gameaddrs.h"
#include "main/keynames.h"
#include "ui/measure.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

// The panel is never the application's main form.
struct MainStandIn : ui::Form {
  MainStandIn() : ui::Form("mainfrm") {}
};

class InfoTest : public ui::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    savedHotkeys_ = hotkeys;
    static MainStandIn* main;  // outlives the test: the application clears it
    ui::app().createForm(main);
    ui::app().createForm(telfrm);  // the panel's creation captions the teleporter's key labels
    ui::app().createForm(infofrm);
    form = infofrm;
    list = form->ScrollBox1;
  }
  void TearDown() override {
    ui::app().reset();
    infofrm = nullptr;
    telfrm = nullptr;
    hotkeys = savedHotkeys_;
    sampMode = false;
    ChangeVersion(false);
    UiTest::TearDown();
  }

  ui::CheckBox& box(std::string_view name) { return form->get<ui::CheckBox>(name); }
  ui::Label& label(std::string_view name) { return form->get<ui::Label>(name); }

  std::vector<ui::CheckBox*> enablingBoxes() {
    std::vector<ui::CheckBox*> out;
    for (const CheatLine* r : cheatRows()) out.push_back(&box(r->box));
    return out;
  }
  std::vector<ui::CheckBox*> optionBoxes() {
    std::vector<ui::CheckBox*> out;
    for (const CheatLine& line : cheatLines())
      for (const RowControl& c : line.controls)
        if (c.kind == CtlKind::option) out.push_back(&box(c.name));
    return out;
  }

  Tinfofrm* form = nullptr;
  ui::ScrollBox* list = nullptr;

 private:
  HotkeyTable savedHotkeys_{};
};

TEST_F(InfoTest, WindowAndItsRegions) {
  EXPECT_EQ(form->caption(), "Info");
  EXPECT_EQ(form->width(), 470);  // the start-up's width: the list's + 17
  EXPECT_EQ(form->clientHeight(), 536);
  EXPECT_EQ(form->color(), 0xEEEEEEu);
  EXPECT_EQ(form->SpeedButton3->caption(), "Select all");
  EXPECT_EQ(form->SpeedButton4->caption(), "Deselect all");
  EXPECT_EQ(form->SpeedButton2->caption(), "Close");
  EXPECT_EQ(form->SpeedButton5->caption(), "Copy");
  EXPECT_EQ(form->SpeedButton6->caption(), "Default");
  EXPECT_EQ(form->Label200->caption(), "Settings >>>");
  EXPECT_EQ(form->Label200->left(), 378);
  EXPECT_EQ(list->left(), 4);
  EXPECT_EQ(list->top(), 33);
  EXPECT_EQ(list->width(), 453);
  EXPECT_EQ(list->height(), 472);
  EXPECT_EQ(list->vertRange(), 7794);
  EXPECT_EQ(list->color(), ui::clWhite);
  EXPECT_TRUE(list->showHint());
}

TEST_F(InfoTest, CloseOnlyHidesTheWindow) {
  form->show();
  form->SpeedButton2->userClick();
  EXPECT_FALSE(form->visible());
  EXPECT_EQ(ui::app().findForm("infofrm"), form);
}

TEST_F(InfoTest, SelectAllAndDeselectAllChangeEveryEnablingBoxAndNoOptionBox) {
  // Every other option box ticked, and the two version-bound rows disabled.
  std::map<std::string, bool> options;
  bool tick = false;
  for (ui::CheckBox* o : optionBoxes()) {
    o->setChecked(tick);
    options[o->name()] = tick;
    tick = !tick;
  }
  ChangeVersion(true);
  ASSERT_FALSE(box("Check137").enabled());

  form->SpeedButton3->userClick();
  for (ui::CheckBox* b : enablingBoxes()) EXPECT_TRUE(b->checked()) << b->name();
  for (ui::CheckBox* o : optionBoxes()) EXPECT_EQ(o->checked(), options[o->name()]) << o->name();

  form->SpeedButton4->userClick();
  for (ui::CheckBox* b : enablingBoxes()) EXPECT_FALSE(b->checked()) << b->name();
  for (ui::CheckBox* o : optionBoxes()) EXPECT_EQ(o->checked(), options[o->name()]) << o->name();

  // The irregular boxes among them.
  form->SelectAllChecks();
  for (const char* name : {"Check147", "CheckBox1", "CheckBox2", "Check137", "Check176"})
    EXPECT_TRUE(box(name).checked()) << name;
  form->ClearAllChecks();
  for (const char* name : {"Check147", "CheckBox1", "CheckBox2", "Check137", "Check176"})
    EXPECT_FALSE(box(name).checked()) << name;
}

TEST_F(InfoTest, WheelScrollsTwentyPixelsOnlyWhileTheListHasTheFocus) {
  ui::Label& first = label("Label1000");
  const int top = first.top();

  form->userMouseWheel(-120);  // nothing focused
  EXPECT_EQ(list->vertPosition(), 0);

  form->get<ui::SpinEdit>("moneySpin").userFocus();
  form->userMouseWheel(-120);
  EXPECT_EQ(list->vertPosition(), 0);

  list->userClick();  // an empty spot of the list
  ASSERT_TRUE(list->focused());
  form->userMouseWheel(-120);
  EXPECT_EQ(list->vertPosition(), 20);
  EXPECT_EQ(first.top(), top - 20);
  form->userMouseWheel(-120);
  form->userMouseWheel(120);
  EXPECT_EQ(list->vertPosition(), 20);
  form->userMouseWheel(120);
  form->userMouseWheel(120);
  EXPECT_EQ(list->vertPosition(), 0);  // clamped at the top
  EXPECT_EQ(first.top(), top);

  const int end = 7794 - list->clientHeight();
  list->setVertPosition(end - 10);
  form->userMouseWheel(-120);
  EXPECT_EQ(list->vertPosition(), end);  // clamped at the bottom
  form->userMouseWheel(-120);
  EXPECT_EQ(list->vertPosition(), end);
}

TEST_F(InfoTest, ArrowKeysScrollTheFocusedListAndGoNoFurther) {
  form->show();  // the active window
  list->userClick();
  list->userKeyDown(kVkDown);
  list->userKeyDown(kVkDown);
  EXPECT_EQ(list->vertPosition(), 40);
  list->userKeyDown(kVkUp);
  EXPECT_EQ(list->vertPosition(), 20);
  EXPECT_TRUE(list->focused());

  struct Case {
    unsigned message;
    int key;
    bool handled;
  };
  for (const Case& c : {Case{kWmKeyDown, kVkDown, true}, Case{kWmKeyDown, kVkUp, true},
                        Case{0x101, kVkDown, false}, Case{kWmKeyDown, 0x25, false},
                        Case{kWmKeyDown, 0x22, false}}) {
    const int before = list->vertPosition();
    AppMessage msg{c.message, static_cast<std::uintptr_t>(c.key), 0};
    bool handled = false;
    form->ApplicationEvents1Message(msg, handled);
    EXPECT_EQ(handled, c.handled) << c.message << " " << c.key;
    EXPECT_EQ(list->vertPosition() != before, c.handled) << c.message << " " << c.key;
  }

  // A focused spin edit keeps its arrow keys.
  auto& spin = form->get<ui::SpinEdit>("moneySpin");
  spin.userFocus();
  const int before = list->vertPosition();
  AppMessage msg{kWmKeyDown, static_cast<std::uintptr_t>(kVkDown), 0};
  bool handled = false;
  form->ApplicationEvents1Message(msg, handled);
  EXPECT_FALSE(handled);
  spin.userKeyDown(kVkDown);
  EXPECT_EQ(list->vertPosition(), before);
  EXPECT_TRUE(spin.focused());
}

// Tab and Shift+Tab go round the panel, from the first row's enabling box until the focus is
// back on it. Every stop is a control the player sees: one of the list shows whole in the
// list afterwards (the list moved only when it did not show before, just so far that its edge
// meets the list's), any other lies whole inside the window's client area. Every enabling and
// option box of the list is a stop; the settings page's controls are stops while the page is
// open, and none while it is folded away (the window at its normal width).
TEST_F(InfoTest, TabGoesRoundThePanelThroughWhatThePlayerSees) {
  const std::set<std::string> pageStops{
      "formatbox", "quality",      "dired",        "copytoed",     "metBtn1",     "metBtn2",
      "SleepEd1",  "SleepEd2",     "gtadired",     "gtfdired",     "verCombo",    "runsampCheck",
      "msgCheck",  "runhideCheck", "autorunCheck", "staytopCheck", "langBox"};
  std::set<std::string> page;
  for (const ui::ControlDesc& d : settingsPageControls()) page.insert(std::string(d.name));
  form->show();
  ui::CheckBox& first = *form->row(1).enableBox;
  for (const int width : {470, 680}) {
    for (const bool back : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (back ? " Shift+Tab" : " Tab"));
      form->setWidth(width);
      list->setVertPosition(0);
      first.userFocus();
      ASSERT_TRUE(first.focused());
      std::set<std::string> reached;
      for (int step = 0; step < 2000; ++step) {
        const int from = list->vertPosition();
        form->userTab(back);
        ui::Control* c = form->activeControl();
        ASSERT_NE(c, nullptr);
        if (c == &first) break;
        SCOPED_TRACE(c->name());
        reached.insert(c->name());
        if (c->parent() == list) {
          EXPECT_GE(c->top(), 0);
          EXPECT_LE(c->top() + c->height(), list->clientHeight());
          const int place = c->top() + list->vertPosition();
          const int least = place < from ? place
                            : place + c->height() > from + list->clientHeight()
                                ? place + c->height() - list->clientHeight()
                                : from;
          EXPECT_EQ(list->vertPosition(), least);
          c = list;
        }
        int left = 0, top = 0;
        for (const ui::Control* p = c; p != form; p = p->parent())
          left += p->left(), top += p->top();
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + c->width(), form->clientWidth());
        EXPECT_LE(top + c->height(), form->clientHeight());
      }
      ASSERT_TRUE(first.focused()) << "the focus never came back";
      std::vector<ui::CheckBox*> boxes = enablingBoxes(), options = optionBoxes();
      boxes.insert(boxes.end(), options.begin(), options.end());
      for (const ui::CheckBox* b : boxes)
        EXPECT_TRUE(b == &first || reached.count(b->name())) << b->name() << " took no focus";
      std::set<std::string> ofPage;
      for (const std::string& name : reached)
        if (page.count(name)) ofPage.insert(name);
      EXPECT_EQ(ofPage, width == 680 ? pageStops : std::set<std::string>{});
    }
  }
}

TEST_F(InfoTest, RowsOfTheFirstVersionAreDisabledUnder101AndKeepTheirState) {
  const char* controls[] = {"Label290", "Check137", "Label2130", "Label35", "Check176",
                            "Label2250"};
  box("Check137").setChecked(true);
  ChangeVersion(true);
  for (const char* name : controls)
    EXPECT_FALSE(form->get<ui::Control>(name).enabled()) << name;
  EXPECT_FALSE(label("Label290").showHint());
  EXPECT_FALSE(label("Label35").showHint());
  EXPECT_TRUE(box("Check137").checked());
  EXPECT_TRUE(box("Check176").checked());
  EXPECT_TRUE(box("Check138").enabled());  // the row below stays

  box("Check137").userClick();  // a disabled box takes no clicks
  EXPECT_TRUE(box("Check137").checked());

  sampMode = true;  // "1.0 SA-MP" uses the 1.0 rows too
  ChangeVersion(false);
  for (const char* name : controls) EXPECT_TRUE(form->get<ui::Control>(name).enabled()) << name;
  EXPECT_TRUE(label("Label290").showHint());
  EXPECT_EQ(label("Label290").hint(), "Click for Toggle");
  EXPECT_TRUE(box("Check137").checked());
  EXPECT_TRUE(box("Check176").checked());
}

TEST_F(InfoTest, KillRowShowsItsFixedCombinationWhateverTheTableHolds) {
  ui::Label& kill = label("Label9420");
  EXPECT_EQ(kill.caption(), "CTRL + ALT + F5");
  EXPECT_EQ(kill.tag(), 500);
  EXPECT_FALSE(static_cast<bool>(kill.onDblClick));
  EXPECT_FALSE(kill.showHint());
  EXPECT_EQ(box("Check147").top(), kill.top() - 2);
  EXPECT_EQ(label("Label314").caption(), "Kill GTA: SA Process");

  hotkeys = defHotkeys;
  form->UpdateKeysLabels();
  form->SpeedButton6->userClick();
  EXPECT_EQ(kill.caption(), "CTRL + ALT + F5");
}

TEST_F(InfoTest, HotkeyLabelsShowTheirSlotsBinding) {
  hotkeys = defHotkeys;
  hotkeys[5] = 0xFFFF;
  form->UpdateKeysLabels();
  for (const CheatLine* r : cheatRows()) {
    if (r->slot == 0) continue;
    ui::Label& key = label(r->keyLabel);
    EXPECT_EQ(key.tag(), r->slot);
    EXPECT_EQ(key.caption(), KeyToStr(hotkeys[r->slot])) << r->keyLabel;
    EXPECT_TRUE(static_cast<bool>(key.onDblClick)) << r->keyLabel;
    EXPECT_EQ(key.font().style, ui::fsBold);
    EXPECT_EQ(key.font().color, ui::clBlue);
    EXPECT_EQ(key.hint(), "Double Click for Change");
    EXPECT_TRUE(key.showHint());
  }
  EXPECT_EQ(label("Label1000").caption(), "LCTRL + 1");
  EXPECT_EQ(label("Label1040").caption(), KeyToStr(0xFFFF));
  // The label grows with its caption.
  EXPECT_EQ(label("Label1000").width(), ui::textWidth(label("Label1000").font(), "LCTRL + 1"));

  // Default puts every slot back and re-captions at once.
  form->SpeedButton6->userClick();
  EXPECT_EQ(hotkeys, defHotkeys);
  EXPECT_EQ(label("Label1040").caption(), KeyToStr(defHotkeys[5]));
}

// Spot checks of the column rules: description at 4 or 22, box at 314 two pixels above the
// hotkey label at 331, all on one line.
TEST_F(InfoTest, RowsFollowTheColumnRules) {
  struct Case {
    const char* key;
    const char* box;
    const char* desc;  // or the combo in its place
    int descX;
  };
  for (const Case& c : {Case{"Label1000", "Check1", "Label1", 4},
                        Case{"Label1091", "Check283", "Label61", 22},
                        Case{"Label1340", "Check35", "Combo1", 4},
                        Case{"Label4680", "Check93", "weathCombo1", 4},
                        Case{"Label325", "Check344", "Label319", 4},
                        Case{"Label9340", "CheckBox1", "Label209", 4},
                        Case{"Label9420", "Check147", "Label314", 4}}) {
    ui::Label& key = label(c.key);
    ui::CheckBox& b = box(c.box);
    auto& desc = form->get<ui::Control>(c.desc);
    EXPECT_EQ(key.left(), 331) << c.key;
    EXPECT_EQ(b.left(), 314) << c.key;
    EXPECT_EQ(b.top(), key.top() - 2) << c.key;
    EXPECT_EQ(b.width(), 15) << c.key;
    EXPECT_EQ(b.height(), 17) << c.key;
    EXPECT_TRUE(b.caption().empty()) << c.key;
    EXPECT_EQ(desc.left(), c.descX) << c.key;
    if (dynamic_cast<ui::Label*>(&desc)) {
      EXPECT_EQ(desc.top(), key.top()) << c.key;
    }
    EXPECT_LE(desc.top(), key.top()) << c.key;
    EXPECT_GE(desc.top() + desc.height(), key.top() + key.height()) << c.key;
  }
  for (const CheatLine* r : cheatRows())
    EXPECT_EQ(box(r->box).top(), label(r->keyLabel).top() - 2) << r->box;
}

// The layout: lines in table order without overlaps, each control inside its line and its
// column, the list filling its range.
TEST_F(InfoTest, LinesStackWithoutOverlapAndFillTheRange) {
  int previousBottom = 0;
  int listBottom = 0;
  for (const CheatLine& line : cheatLines()) {
    std::vector<ui::Control*> controls;
    if (!line.label.empty()) controls.push_back(&form->get<ui::Control>(line.label));
    if (line.isRow()) {
      controls.push_back(&form->get<ui::Control>(line.box));
      controls.push_back(&form->get<ui::Control>(line.keyLabel));
    }
    for (const RowControl& c : line.controls) {
      auto& control = form->get<ui::Control>(c.name);
      EXPECT_EQ(control.parent(), list) << c.name;
      if (control.visible()) controls.push_back(&control);
    }
    int top = 1 << 30, bottom = 0;
    for (ui::Control* c : controls) {
      top = std::min(top, c->top());
      bottom = std::max(bottom, c->top() + c->height());
    }
    EXPECT_GE(top, previousBottom) << line.label << line.keyLabel;
    previousBottom = bottom;
    listBottom = std::max(listBottom, bottom);

    // Side by side on the line; a row's values end before its enabling box.
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        ui::Control* a = controls[i];
        ui::Control* b = controls[j];
        bool apart = a->left() + a->width() <= b->left() || b->left() + b->width() <= a->left();
        EXPECT_TRUE(apart) << a->name() << " and " << b->name();
      }
    if (line.isRow())
      for (const RowControl& c : line.controls) {
        auto& control = form->get<ui::Control>(c.name);
        if (control.visible()) {
          EXPECT_LT(control.left() + control.width(), 314) << c.name;
        }
      }
  }
  EXPECT_LE(listBottom, 7794);
  EXPECT_GT(listBottom, 7794 - 30);
}

TEST_F(InfoTest, SectionHeadersAreCentredBoldAndWide) {
  for (const CheatLine& line : cheatLines()) {
    if (line.kind != LineKind::header) continue;
    ui::Label& h = label(line.label);
    EXPECT_EQ(h.caption(), line.caption);
    EXPECT_EQ(h.width(), 417);
    EXPECT_EQ(h.alignment(), ui::Alignment::Center);
    EXPECT_EQ(h.font().style, ui::fsBold);
  }
}

TEST_F(InfoTest, DescriptionsCarryTheirToggleTagsHintsAndClicks) {
  for (const CheatLine* r : cheatRows()) {
    if (!r->hasDescription()) continue;
    ui::Label& d = label(r->label);
    EXPECT_EQ(d.caption(), r->caption);
    EXPECT_EQ(d.tag(), r->toggleTag);
    EXPECT_EQ(static_cast<bool>(d.onClick), r->clickable) << r->label;
    EXPECT_EQ(d.showHint(), r->toggleTag != 0) << r->label;
    if (r->toggleTag) {
      EXPECT_EQ(d.hint(), "Click for Toggle");
    }
  }
  EXPECT_FALSE(static_cast<bool>(label("Label175").onClick));
  EXPECT_TRUE(label("Label175").showHint());  // its state still shows in colour
  // A description too long for its line wraps within its column.
  EXPECT_TRUE(label("Label53").wordWrap());
  EXPECT_EQ(label("Label53").width(), 260);
}

TEST_F(InfoTest, ValueControlsTakeTheirRangesStepsAndTags) {
  struct Case {
    const char* name;
    int min, max, value, step, tag;
  };
  // Their values are what the settings file's defaults give them at the first start.
  for (const Case& c : {Case{"moneySpin", -999999999, 999999999, 500000, 1000, 11300},
                        Case{"mhealthSpin", -999999999, 999999999, 1000, 10, 11720},
                        Case{"marmorSpin", -999999999, 999999999, 1000, 10, 117200},
                        Case{"waSpin", 0, 100, 100, 1, 8960},
                        Case{"NextIDSpin", 10, 99999999, 1000, 100, 0},
                        Case{"trspeedSpin", 80, 255, 255, 1, 0},
                        Case{"girlspin", 0, 100, 0, 10, 0}}) {
    auto& s = form->get<ui::SpinEdit>(c.name);
    EXPECT_EQ(s.minValue(), c.min) << c.name;
    EXPECT_EQ(s.maxValue(), c.max) << c.name;
    EXPECT_EQ(s.value(), c.value) << c.name;
    EXPECT_EQ(s.increment(), c.step) << c.name;
    EXPECT_EQ(s.tag(), c.tag) << c.name;
    EXPECT_FALSE(s.showHint()) << c.name;
  }
  EXPECT_EQ(label("Label80").tag(), 11720);
  EXPECT_EQ(label("Label86").tag(), 117200);
  for (auto [name, tag] : std::map<std::string, int>{{"SpeedButton22", 3001},
                                                      {"SpeedButton24", 3002},
                                                      {"SpeedButton23", 3003},
                                                      {"SpeedButton32", 3004},
                                                      {"SpeedButton31", 3005}}) {
    EXPECT_EQ(form->get<ui::SpeedButton>(name).tag(), tag) << name;
    EXPECT_EQ(form->get<ui::SpeedButton>(name).caption(), "OK") << name;
  }
  // Positions the English texts fix.
  EXPECT_EQ(form->get<ui::SpinEdit>("moneySpin").left(), 68);
  EXPECT_EQ(box("moneyCheck").left(), 165);
  EXPECT_EQ(box("frmhCheck").width(), 54);
  EXPECT_EQ(form->get<ui::ComboBox>("gunCombo2").left(), 142);
  // The help button behind a caption.
  EXPECT_EQ(form->get<ui::SpeedButton>("SpeedButton13").left(), label("Label19").width() + 15);
  EXPECT_EQ(form->get<ui::SpeedButton>("SpeedButton16").left(),
            label("Label46").left() + label("Label46").width() + 12);
  EXPECT_EQ(form->get<ui::Edit>("gspeedEd").maxLength(), 8);
  EXPECT_FALSE(form->get<ui::Memo>("Memo1").visible());
  EXPECT_EQ(box("frtimeCheck").hint(), "Freeze");
  EXPECT_EQ(form->get<ui::SpinEdit>("rdelaySpin").hint(), "0 - without repeated operation");
}

TEST_F(InfoTest, VehicleListHasTheModelsWithoutTrainsInCaselessOrder) {
  const auto& items = vehicleItems();
  ASSERT_EQ(items.size(), 206u);
  EXPECT_EQ(items.front(), "admiral");
  EXPECT_EQ(items.back(), "zr-350");
  for (const char* train : {"tram", "freight", "streak", "freiflat", "streakc", "freibox"})
    EXPECT_EQ(std::count(items.begin(), items.end(), train), 0) << train;
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (std::size_t i = 1; i < items.size(); ++i)
    EXPECT_LT(lower(items[i - 1]), lower(items[i])) << items[i];
  // Names with capitals sort among the others.
  auto at = [&](const char* name) { return std::find(items.begin(), items.end(), name) - items.begin(); };
  EXPECT_LT(at("police (LS)"), at("police (LV)"));
  EXPECT_LT(at("police (LV)"), at("police (SF)"));
  EXPECT_LT(at("police (SF)"), at("polmav"));

  for (int n = 1; n <= 19; ++n) {
    auto& combo = form->get<ui::ComboBox>("Combo" + std::to_string(n));
    EXPECT_EQ(combo.items(), items);
    EXPECT_TRUE(combo.editable());
  }
  // The first start's vehicles.
  EXPECT_EQ(form->get<ui::ComboBox>("Combo1").text(), "rhino");
  EXPECT_EQ(form->get<ui::ComboBox>("Combo2").text(), "bloodra");
}

TEST_F(InfoTest, FixedListsOfTheRows) {
  auto& girls = form->get<ui::ComboBox>("girlCombo");
  EXPECT_EQ(girls.items(), (std::vector<std::string>{"Denise", "Michelle", "Helena", "Barbara",
                                                     "Katie", "Millie"}));
  EXPECT_EQ(girls.itemIndex(), 0);
  for (int n = 1; n <= 4; ++n) {
    auto& colors = form->get<ui::ComboBox>("colorCombo" + std::to_string(n));
    EXPECT_EQ(colors.itemCount(), 127);
    EXPECT_TRUE(colors.ownerDrawn());
    EXPECT_EQ(colors.dropDownCount(), 10);
  }
}

// Every line's controls are found once while the list is built: each line of the panel holds
// the very controls the table names, so code that goes through the lines reaches the same
// controls the scenarios reach by name.
TEST_F(InfoTest, EveryLineHoldsTheControlsItsTableLineNames) {
  ASSERT_EQ(form->lines().size(), cheatLines().size());
  ASSERT_EQ(form->rows().size(), static_cast<std::size_t>(kCheatRowCount));
  for (const CheatLine& line : cheatLines()) {
    const PanelLine& built = form->lineOf(line);
    EXPECT_EQ(&built.line, &line);
    EXPECT_EQ(built.label, line.label.empty() ? nullptr : &label(line.label)) << line.label;
    EXPECT_EQ(built.enableBox, line.isRow() ? &box(line.box) : nullptr) << line.box;
    EXPECT_EQ(built.keyLabel, line.isRow() ? &label(line.keyLabel) : nullptr) << line.keyLabel;
    ASSERT_EQ(built.controls.size(), line.controls.size()) << line.box;
    for (std::size_t i = 0; i < line.controls.size(); ++i)
      EXPECT_EQ(built.controls[i], &form->get<ui::Control>(line.controls[i].name))
          << line.controls[i].name;
  }
  for (const CheatLine* r : cheatRows()) {
    const PanelLine& built = r->slot ? form->row(r->slot) : form->killRow();
    EXPECT_EQ(&built.line, r) << r->box;
    EXPECT_EQ(form->rows()[static_cast<std::size_t>(r->order)], &built) << r->box;
  }
}

TEST_F(InfoTest, RowsBySlotAndTheirControlsByKind) {
  EXPECT_EQ(form->row(kTrainerToggleSlot).enableBox, &box("Check274"));
  EXPECT_EQ(&form->lineOf(*rowByToggleTag(1087)), &form->row(kTrainerToggleSlot));
  EXPECT_EQ(form->killRow().enableBox, &box("Check147"));
  // The teleporter's two slots have their rows in the teleporter; 0 and 379 are no slots.
  for (int slot : {0, 218, 364, 379}) EXPECT_THROW(form->row(slot), std::out_of_range) << slot;

  const PanelLine& money = form->row(14);  // "Add $", a spin edit and a "Freeze" box
  EXPECT_EQ(&money.spin(), &form->get<ui::SpinEdit>("moneySpin"));
  EXPECT_EQ(&money.option(), &box("moneyCheck"));
  EXPECT_THROW(money.spin(1), std::logic_error);
  EXPECT_THROW(money.combo(), std::logic_error);
  const PanelLine& health = form->row(287);  // "Add", health, "health,", armor, "armor [MP]"
  EXPECT_EQ(&health.spin(1), &form->get<ui::SpinEdit>("marmorSpin"));
  EXPECT_EQ(&health.text(1), &label("Label86"));
  EXPECT_EQ(&form->row(20).button(), &form->get<ui::SpeedButton>("SpeedButton35"));
  EXPECT_EQ(&form->row(34).combo(), &form->get<ui::ComboBox>("Combo1"));
}

// The setting lines' controls other than captions are members of the panel of their own
// names, all of them.
TEST_F(InfoTest, SettingLineControlsAreMembersOfTheirNames) {
  std::size_t members = 0;
#define QUARNEL_CHECK_MEMBER(type, name)                   \
  EXPECT_EQ(form->name, &form->get<type>(#name)) << #name; \
  ++members;
  QUARNEL_INFO_SETTING_CONTROLS(QUARNEL_CHECK_MEMBER)
#undef QUARNEL_CHECK_MEMBER
  std::size_t onSettingLines = 0;
  for (const CheatLine& line : cheatLines())
    if (line.kind == LineKind::setting)
      for (const RowControl& c : line.controls) onSettingLines += c.kind != CtlKind::label;
  EXPECT_EQ(members, onSettingLines);
}

// The hook sees the keys of every window of the program: with another window active over
// the panel (a dialog, the teleporter) the arrow keys are that window's, and the list stays.
TEST_F(InfoTest, ArrowKeysScrollOnlyWhileThePanelIsTheActiveWindow) {
  form->show();
  list->userClick();
  ASSERT_TRUE(list->focused());
  const struct {
    const char* what;
    ui::Form* active;
    bool scrolls;
  } cases[] = {
      {"the panel active", form, true},
      {"the teleporter active", telfrm, false},
      {"the panel active again", form, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.active->show();
    c.active->userActivate(ui::kWaClickActive);
    ASSERT_TRUE(c.active->active());
    for (int key : {kVkDown, kVkUp}) {
      const int before = list->vertPosition();
      AppMessage msg{kWmKeyDown, static_cast<std::uintptr_t>(key), 0};
      bool handled = false;
      form->ApplicationEvents1Message(msg, handled);
      EXPECT_EQ(handled, c.scrolls) << key;
      EXPECT_EQ(list->vertPosition() != before, c.scrolls) << key;
    }
  }
}

}  // namespace
}  // namespace quarnel
