// The cheat panel's settings page: right of the list, shown by widening the window from 470
// to 680 pixels. It is filled from the settings each time the panel shows, and Apply applies
// everything at once, stores the page's keys and sets or removes the autorun value.
#include <array>
#include <optional>
#include <string>

#include "info/info.h"
#include "info/settings.h"
#include "info/settingkeys.h"
#include "info/settingsfile.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "main/main.h"
#include "main/texts.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/codepage.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

// The window's two widths, the step of the animation, and where the link turns.
constexpr int kClosedWidth = 470, kOpenWidth = 680, kStep = 3, kTurnWidth = 645;
constexpr unsigned kAnimationMs = 10;
constexpr int kBmpMax = 7, kJpgMax = 100, kBmpStart = 6, kJpgStart = 90;
// What each step of the bmp scale stands for: bits per pixel.
constexpr std::array<const char*, 7> kBmpBits{"1", "4", "8", "15", "16", "24", "32"};

// The autorun value.
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValue = "Quarnel";

// The page's column: its left edge on the window and its width.
constexpr int kPageX = 466, kPageWidth = 204;

// The literal texts of the two languages, else the language variable.
std::string byLanguage(const char* russian, const char* english, const std::string& other) {
  if (curLang == "Russian") return russian;
  if (curLang == "English") return english;
  return other;
}

// The program's path as the autorun value holds it: in quotes, so that a path with blanks
// names this program and no other.
std::string autorunCommand() { return "\"" + plat::files().programPath() + "\""; }

}  // namespace

void Tinfofrm::buildSettingsPage() {
  auto label = [this](const char* name, const char* caption, int x, int y,
                      ui::Control* parent = nullptr) {
    auto& l = add<ui::Label>(name, parent);
    l.setBounds(x, y, 0, 13);
    l.setCaption(caption);
    return &l;
  };
  auto link = [&](const char* name, int x, int y, ui::Control* parent = nullptr) {
    ui::Label* l = label(name, "Browse", x, y, parent);
    l->setFontColor(ui::clBackground);
    l->setFontStyle(ui::fsUnderline);
    l->onMouseEnter = [this](ui::Component& s) { Label200MouseEnter(s); };
    l->onMouseLeave = [this](ui::Component& s) { Label200MouseLeave(s); };
    return l;
  };
  auto edit = [this](const char* name, int x, int y, int w, ui::Control* parent = nullptr) {
    auto& e = add<ui::Edit>(name, parent);
    e.setBounds(x, y, w, 21);
    e.setColor(ui::clWindow);
    return &e;
  };
  auto group = [this](const char* name, const char* caption, int y, int h) {
    auto& g = add<ui::GroupBox>(name);
    g.setBounds(kPageX, y, kPageWidth, h);
    g.setCaption(caption);
    return &g;
  };
  auto list = [this](const char* name, int x, int y, int w, std::vector<std::string> items,
                     ui::Control* parent = nullptr) {
    auto& c = add<ui::ComboBox>(name, parent);
    c.setBounds(x, y, w, 21);
    c.setStyle(ui::ComboStyle::DropDownList);
    c.setColor(ui::clWindow);
    c.setItems(std::move(items));
    return &c;
  };
  auto check = [this](const char* name, const char* caption, int y, int h = 17) {
    auto& c = add<ui::CheckBox>(name);
    c.setBounds(kPageX + 4, y, kPageWidth - 4, h);
    c.setCaption(caption);
    return &c;
  };

  GroupBox3 = group("GroupBox3", "Screenshots", 4, 120);
  Label204 = label("Label204", "Format:", 8, 20, GroupBox3);
  formatbox = list("formatbox", 56, 16, 60, {"bmp", "jpg"}, GroupBox3);
  formatbox->setItemIndex(1);
  Label201 = label("Label201", "Quality:", 124, 20, GroupBox3);
  Label202 = label("Label202", "90", 176, 20, GroupBox3);
  quality = &add<ui::TrackBar>("quality", GroupBox3);
  quality->setBounds(4, 42, 196, 26);
  quality->setMin(1);
  quality->setMax(kJpgMax);
  quality->setPosition(kJpgStart);
  Label203 = label("Label203", "Save to:", 8, 72, GroupBox3);
  seldirlbl = link("seldirlbl", 150, 72, GroupBox3);
  dired = edit("dired", 8, 88, 188, GroupBox3);

  GroupBox4 = group("GroupBox4", "Copying of replays", 128, 66);
  Label210 = label("Label210", "Copy to:", 8, 18, GroupBox4);
  seldir2lbl = link("seldir2lbl", 150, 18, GroupBox4);
  copytoed = edit("copytoed", 8, 34, 188, GroupBox4);

  GroupBox1 = group("GroupBox1", "Set of cheats", 198, 66);
  GroupBox1->setHint("If keys badly work then try to change\r\na method or to increase a delay");
  GroupBox1->setShowHint(true);
  Label236 = label("Label236", "Method:", 8, 20, GroupBox1);
  metBtn1 = &add<ui::RadioButton>("metBtn1", GroupBox1);
  metBtn1->setBounds(70, 18, 30, 17);
  metBtn1->setCaption("1");
  metBtn2 = &add<ui::RadioButton>("metBtn2", GroupBox1);
  metBtn2->setBounds(110, 18, 30, 17);
  metBtn2->setCaption("2");
  metBtn2->setChecked(true);
  Label237 = label("Label237", "Delay:", 8, 44, GroupBox1);
  for (auto [spin, name, x] : {std::tuple{&SleepEd1, "SleepEd1", 70}, {&SleepEd2, "SleepEd2", 126}}) {
    *spin = &add<ui::SpinEdit>(name, GroupBox1);
    (*spin)->setBounds(x, 40, 50, 21);
    (*spin)->setColor(ui::clWindow);
    (*spin)->setMaxLength(3);
    (*spin)->setMinValue(1);
    (*spin)->setMaxValue(255);
    (*spin)->setValue(80);
  }

  Label312 = label("Label312", "GTA: SA folder:", kPageX + 4, 270);
  seldir3lbl = link("seldir3lbl", kPageX + 154, 270);
  gtadired = edit("gtadired", kPageX + 4, 286, kPageWidth - 8);
  Label77 = label("Label77", "Folder with coordinates:", kPageX + 4, 312);
  seldir4lbl = link("seldir4lbl", kPageX + 154, 312);
  gtfdired = edit("gtfdired", kPageX + 4, 328, kPageWidth - 8);
  Label66 = label("Label66", "Version GTA: SA:", kPageX + 4, 358);
  verCombo = list("verCombo", kPageX + 104, 354, 96, {"1.0", "1.01", "1.0 SA-MP"});
  runsampCheck = check("runsampCheck",
                       "By pressing to \"Launch\" to start SA-MP, if version 1.0 SA-MP is chosen",
                       378, 39);
  runsampCheck->setWordWrap(true);  // two lines in English, three in Russian
  msgCheck = check("msgCheck", "Show messages in game", 418);
  runhideCheck = check("runhideCheck", "Start Hidden", 435);
  autorunCheck = check("autorunCheck", "Start with Windows", 452);
  staytopCheck = check("staytopCheck", "Stay on top", 469);
  Label434 = label("Label434", "Language/Язык:", kPageX + 4, 492);
  langBox = list("langBox", kPageX + 104, 488, 96, {"English", "Русский"});
  SpeedButton1 = &add<ui::SpeedButton>("SpeedButton1");
  SpeedButton1->setBounds(kPageX + 4, 512, kPageWidth - 8, 22);
  SpeedButton1->setFlat(true);
  SpeedButton1->setCaption("Apply");

  Timer1 = &add<ui::Timer>("Timer1");
  Timer1->setInterval(kAnimationMs);
  Timer1->setEnabled(false);

  Label200->onClick = [this](ui::Component& s) { Label200Click(s); };
  Label200->onMouseEnter = [this](ui::Component& s) { Label200MouseEnter(s); };
  Label200->onMouseLeave = [this](ui::Component& s) { Label200MouseLeave(s); };
  Timer1->onTimer = [this](ui::Component& s) { Timer1Timer(s); };
  SpeedButton1->onClick = [this](ui::Component& s) { SpeedButton1Click(s); };
  seldirlbl->onClick = [this](ui::Component& s) { seldirlblClick(s); };
  dired->onDblClick = [this](ui::Component& s) { seldirlblClick(s); };
  seldir2lbl->onClick = [this](ui::Component& s) { seldir2lblClick(s); };
  copytoed->onDblClick = [this](ui::Component& s) { seldir2lblClick(s); };
  seldir3lbl->onClick = [this](ui::Component& s) { seldir3lblClick(s); };
  seldir4lbl->onClick = [this](ui::Component& s) { seldir4lblClick(s); };
  formatbox->onSelect = [this](ui::Component& s) { formatboxSelect(s); };
  quality->onChange = [this](ui::Component& s) { qualityChange(s); };
  metBtn1->onClick = [this](ui::Component& s) { metBtn1Click(s); };
  metBtn2->onClick = [this](ui::Component& s) { metBtn2Click(s); };

  // The launch's answer "choose the game folder": the page opens and its game-folder picker.
  openGameFolderPicker = [this] {
    if (width() == kClosedWidth) Label200Click(*Label200);
    show();
    seldir3lblClick(*seldir3lbl);
  };
}

// --- Filling and applying -------------------------------------------------------------------

void Tinfofrm::FormShow(ui::Component&) {
  if (curLang == "Russian") langBox->setItemIndex(1);
  if (curLang == "English") langBox->setItemIndex(0);
  showTypingMethod();
  formatbox->setItemIndex(shotFormat);
  verCombo->setItemIndex(gameAddrs.gameVersion ? 1 : sampMode ? 2 : 0);
  quality->setMax(shotFormat == 0 ? kBmpMax : kJpgMax);
  quality->setPosition(shotQuality);
  autorunCheck->setChecked(plat::system().registryRead(kRunKey, kRunValue).has_value());
  selSaveDir = saveDir;
  selCopyToDir = copyToDir;
  selGtaDir = gtaDir;
  selGtfDir = gtfDir;
  dired->setText(saveDir);
  copytoed->setText(copyToDir);
  gtadired->setText(gtaDir);
  gtfdired->setText(gtfDir);
  runhideCheck->setChecked(runHide);
  staytopCheck->setChecked(quarnel::stayOnTop);
  msgCheck->setChecked(showMessages);
  runsampCheck->setChecked(runSamp);
  ScrollBox1->setFocus();
  UpdateCheats();
}

void Tinfofrm::SpeedButton1Click(ui::Component&) {
  // 1. The language, when another one is chosen.
  const int lang = langBox->itemIndex();
  const char* chosen = lang == 0 && curLang != "English"   ? "English"
                       : lang == 1 && curLang != "Russian" ? "Russian"
                                                           : nullptr;
  if (chosen) {
    ChangeLang(chosen);
    ChangeTeleporterLang(chosen);
    ChangeGarageLang(chosen);
    ChangeStatsLang(chosen);
    ChangePlayLang(chosen);
    ChangeWeaponLang(chosen);
    ChangeTrainLang(chosen);
  }
  // 2. The game version.
  switch (verCombo->itemIndex()) {
    case 0: sampMode = false, ChangeVersion(false); break;
    case 1: sampMode = false, ChangeVersion(true); break;
    case 2: sampMode = true, ChangeVersion(false); break;
    default: break;
  }
  // 3. The toggles as the game has them now.
  UpdateCheats();
  // 4. The folders, each existing or made; the first that is neither ends Apply.
  struct Folder {
    ui::Edit* edit;
    std::string* dir;
    bool backslash;
  };
  for (const Folder& f : {Folder{dired, &saveDir, true}, Folder{copytoed, &copyToDir, true},
                          Folder{gtadired, &gtaDir, false}, Folder{gtfdired, &gtfDir, false}}) {
    const std::string text = f.edit->text();
    if (plat::files().directoryExists(text) || MyCreateDir(text)) {
      *f.dir = f.backslash ? withBackslash(text) : text;
      continue;
    }
    plat::dialogs().messageBox(handle(), cantCreateDirText + " \"" + text + "\"", errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    f.edit->setText(*f.dir);
    return;
  }
  // 5. The typing method and its delays.
  if (metBtn1->checked()) {
    typeMethod = 1;
    m1Delay1 = static_cast<std::uint8_t>(SleepEd1->value());
    m1Delay2 = static_cast<std::uint8_t>(SleepEd2->value());
  } else if (metBtn2->checked()) {
    typeMethod = 2;
    m2Delay1 = static_cast<std::uint8_t>(SleepEd1->value());
    m2Delay2 = static_cast<std::uint8_t>(SleepEd2->value());
  }
  // 6. The autorun value: this program's path, in quotes; a value naming any other path (the
  // program moved) is written anew, so that the box never claims a start that would not come.
  auto& sys = plat::system();
  if (autorunCheck->checked()) {
    const std::string command = autorunCommand();
    const auto stored = sys.registryRead(kRunKey, kRunValue);
    if (!stored || !ui::equalsNoCase(*stored, command)) sys.registryWrite(kRunKey, kRunValue, command);
  } else {
    sys.registryDelete(kRunKey, kRunValue);
  }
  // 7. The flags.
  shotQuality = quality->position();
  shotFormat = static_cast<std::uint8_t>(formatbox->itemIndex());
  runHide = runhideCheck->checked();
  quarnel::stayOnTop = staytopCheck->checked();
  showMessages = msgCheck->checked();
  runSamp = runsampCheck->checked();
  // 8. The page's keys, at once. A refusal is reported once Apply has done the rest.
  std::optional<std::string> refused;
  {
    ui::IniFile ini(settingsFile);
    PanelSettings settings(*this);
    for (const char* name : {"Language", "SaveDir", "CopyToDir", "GTADir", "GTFDir", "Quality"})
      settings.write(ini, *findKey(name));
    writeValue(ini, *findKey("Format"), std::int32_t{shotFormat});
    for (const char* name : {"Method", "M2Delay1", "M2Delay2", "M1Delay1", "M1Delay2"})
      settings.write(ini, *findKey(name));
    ini.writeBool(kMainSection, "RunHide", runHide);
    for (const char* name : {"StayOnTop", "ShowMessages"}) settings.write(ini, *findKey(name));
    try {
      ini.updateFile();
    } catch (const ui::LibraryError& e) {
      refused = e.what();
    }
  }
  // 9. Stay on top, or not, for the windows the option covers.
  for (ui::Form* form :
       {static_cast<ui::Form*>(mainfrm), static_cast<ui::Form*>(this),
        static_cast<ui::Form*>(telfrm), static_cast<ui::Form*>(garfrm),
        static_cast<ui::Form*>(playfrm), static_cast<ui::Form*>(statsfrm),
        static_cast<ui::Form*>(aboutfrm)})
    if (form) form->setStayOnTop(quarnel::stayOnTop);
  if (refused) ui::app().showException(*refused);
}

// --- The width animation --------------------------------------------------------------------

void Tinfofrm::Label200Click(ui::Component&) {
  foldMode = width() < kTurnWidth ? 0 : 1;
  Timer1->setEnabled(true);
}

void Tinfofrm::Timer1Timer(ui::Component&) {
  if (foldMode == 0) {
    if (width() < kOpenWidth) setWidth(width() + kStep);
    if (width() >= kOpenWidth) {
      Timer1->setEnabled(false);
      Label200->setCaption(byLanguage("Настройки <<<", "Settings <<<", settingsCloseText));
    }
    return;
  }
  if (width() > kClosedWidth) setWidth(width() - kStep);
  if (width() <= kClosedWidth) {
    Timer1->setEnabled(false);
    Label200->setCaption(byLanguage("Настройки >>>", "Settings >>>", settingsOpenText));
  }
}

void Tinfofrm::Label200MouseEnter(ui::Component& sender) {
  if (auto* l = dynamic_cast<ui::Label*>(&sender)) l->setFontColor(ui::clBlue);
}

void Tinfofrm::Label200MouseLeave(ui::Component& sender) {
  if (auto* l = dynamic_cast<ui::Label*>(&sender)) l->setFontColor(ui::clBackground);
}

// --- Screenshot format, typing method -------------------------------------------------------

void Tinfofrm::formatboxSelect(ui::Component&) {
  if (formatbox->itemIndex() == 0) {
    Label201->setCaption(byLanguage("Бит:", "Bit:", bitText));
    quality->setMax(kBmpMax);
    quality->setPosition(kBmpStart);
  } else if (formatbox->itemIndex() == 1) {
    Label201->setCaption(byLanguage("Качество:", "Quality:", qualityText));
    quality->setMax(kJpgMax);
    quality->setPosition(kJpgStart);
  }
}

void Tinfofrm::qualityChange(ui::Component&) {
  const int at = quality->position();
  if (formatbox->itemIndex() == 0 && at >= 1 && at <= kBmpMax)
    Label202->setCaption(kBmpBits[static_cast<std::size_t>(at - 1)]);
  else
    Label202->setCaption(std::to_string(at));
}

void Tinfofrm::showTypingMethod() {
  if (typeMethod == 1) {
    metBtn1->setChecked(true);
    SleepEd1->setValue(m1Delay1);
    SleepEd2->setValue(m1Delay2);
  } else if (typeMethod == 2) {
    metBtn2->setChecked(true);
    SleepEd1->setValue(m2Delay1);
    SleepEd2->setValue(m2Delay2);
  }
}

void Tinfofrm::metBtn1Click(ui::Component&) {
  if (!metBtn1->checked()) return;
  SleepEd1->setValue(m1Delay1);
  SleepEd2->setValue(m1Delay2);
}

void Tinfofrm::metBtn2Click(ui::Component&) {
  if (!metBtn2->checked()) return;
  SleepEd1->setValue(m2Delay1);
  SleepEd2->setValue(m2Delay2);
}

// --- Folder pickers -------------------------------------------------------------------------

bool Tinfofrm::SelectDir(const std::string& caption, std::string& directory) {
  if (!plat::files().directoryExists(directory)) directory.clear();
  auto chosen = plat::dialogs().browseFolder(caption, directory);
  if (!chosen) return false;
  directory = *chosen;
  return true;
}

void Tinfofrm::seldirlblClick(ui::Component&) {
  if (SelectDir(selectFolderText, selSaveDir)) dired->setText(selSaveDir);
}

void Tinfofrm::seldir2lblClick(ui::Component&) {
  if (SelectDir(selectFolderText, selCopyToDir)) copytoed->setText(selCopyToDir);
}

void Tinfofrm::seldir3lblClick(ui::Component&) {
  if (SelectDir(selectFolderText, selGtaDir)) gtadired->setText(selGtaDir);
}

void Tinfofrm::seldir4lblClick(ui::Component&) {
  if (SelectDir(selectFolderText, selGtfDir)) gtfdired->setText(selGtfDir);
}

}  // namespace quarnel
