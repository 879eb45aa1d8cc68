// The cheat panel's settings page: right of the list, shown by widening the window from 470
// to 680 pixels. It is filled from the settings each time the panel shows, and Apply applies
// everything at once, stores the page's keys and sets or removes the autorun value.
#include <array>
#include <optional>
#include <string>

#include "info/info.h"
#include "info/panelparts.h"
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
#include "ui/formdesc.h"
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

namespace {

using enum ui::Kind;

// A "Browse" link and the edit of its folder.
constexpr ui::ControlProps kLink{.fontStyle = ui::fsUnderline, .fontColor = ui::clBackground};
constexpr ui::ControlProps kFolder{.color = ui::clWindow};
constexpr ui::ControlProps kDelay{
    .color = ui::clWindow, .range = ui::Range{1, 255}, .value = 80, .maxLength = 3};
constexpr std::string_view kFormats[] = {"bmp", "jpg"};
constexpr std::string_view kVersions[] = {"1.0", "1.01", "1.0 SA-MP"};
constexpr std::string_view kLanguages[] = {"English", "Русский"};

constexpr ui::ControlDesc kPage[] = {
    {"GroupBox3", groupBox, "", {kPageX, 4, kPageWidth, 120}, "Screenshots"},
    {"Label204", label, "GroupBox3", {8, 20, 0, 13}, "Format:"},
    {"formatbox", comboBox, "GroupBox3", {56, 16, 60, 21}, "", "",
     {.items = kFormats, .index = 1, .comboStyle = ui::ComboStyle::DropDownList}},
    {"Label201", label, "GroupBox3", {124, 20, 0, 13}, "Quality:"},
    {"Label202", label, "GroupBox3", {176, 20, 0, 13}, "90"},
    {"quality", trackBar, "GroupBox3", {4, 42, 196, 26}, "", "",
     {.range = ui::Range{1, kJpgMax}, .value = kJpgStart}},
    {"Label203", label, "GroupBox3", {8, 72, 0, 13}, "Save to:"},
    {"seldirlbl", label, "GroupBox3", {150, 72, 0, 13}, "Browse", "", kLink},
    {"dired", edit, "GroupBox3", {8, 88, 188, 21}, "", "", kFolder},

    {"GroupBox4", groupBox, "", {kPageX, 128, kPageWidth, 66}, "Copying of replays"},
    {"Label210", label, "GroupBox4", {8, 18, 0, 13}, "Copy to:"},
    {"seldir2lbl", label, "GroupBox4", {150, 18, 0, 13}, "Browse", "", kLink},
    {"copytoed", edit, "GroupBox4", {8, 34, 188, 21}, "", "", kFolder},

    {"GroupBox1", groupBox, "", {kPageX, 198, kPageWidth, 66}, "Set of cheats",
     "If keys badly work then try to change\r\na method or to increase a delay"},
    {"Label236", label, "GroupBox1", {8, 20, 0, 13}, "Method:"},
    {"metBtn1", radioButton, "GroupBox1", {70, 18, 30, 17}, "1"},
    {"metBtn2", radioButton, "GroupBox1", {110, 18, 30, 17}, "2", "", {.checked = true}},
    {"Label237", label, "GroupBox1", {8, 44, 0, 13}, "Delay:"},
    {"SleepEd1", spinEdit, "GroupBox1", {70, 40, 50, 21}, "", "", kDelay},
    {"SleepEd2", spinEdit, "GroupBox1", {126, 40, 50, 21}, "", "", kDelay},

    {"Label312", label, "", {kPageX + 4, 270, 0, 13}, "GTA: SA folder:"},
    {"seldir3lbl", label, "", {kPageX + 154, 270, 0, 13}, "Browse", "", kLink},
    {"gtadired", edit, "", {kPageX + 4, 286, kPageWidth - 8, 21}, "", "", kFolder},
    {"Label77", label, "", {kPageX + 4, 312, 0, 13}, "Folder with coordinates:"},
    {"seldir4lbl", label, "", {kPageX + 154, 312, 0, 13}, "Browse", "", kLink},
    {"gtfdired", edit, "", {kPageX + 4, 328, kPageWidth - 8, 21}, "", "", kFolder},
    {"Label66", label, "", {kPageX + 4, 358, 0, 13}, "Version GTA: SA:"},
    {"verCombo", comboBox, "", {kPageX + 104, 354, 96, 21}, "", "",
     {.items = kVersions, .comboStyle = ui::ComboStyle::DropDownList}},
    // Two lines in English, three in Russian.
    {"runsampCheck", checkBox, "", {kPageX + 4, 378, kPageWidth - 4, 39},
     "By pressing to \"Launch\" to start SA-MP, if version 1.0 SA-MP is chosen", "",
     {.wordWrap = true}},
    {"msgCheck", checkBox, "", {kPageX + 4, 418, kPageWidth - 4, 17}, "Show messages in game"},
    {"runhideCheck", checkBox, "", {kPageX + 4, 435, kPageWidth - 4, 17}, "Start Hidden"},
    {"autorunCheck", checkBox, "", {kPageX + 4, 452, kPageWidth - 4, 17}, "Start with Windows"},
    {"staytopCheck", checkBox, "", {kPageX + 4, 469, kPageWidth - 4, 17}, "Stay on top"},
    {"Label434", label, "", {kPageX + 4, 492, 0, 13}, "Language/Язык:"},
    {"langBox", comboBox, "", {kPageX + 104, 488, 96, 21}, "", "",
     {.items = kLanguages, .comboStyle = ui::ComboStyle::DropDownList}},
    {"SpeedButton1", speedButton, "", {kPageX + 4, 512, kPageWidth - 8, 22}, "Apply", "",
     {.flat = true}},
    {"Timer1", timer, "", {}, "", "", {.disabled = true, .interval = kAnimationMs}},
};

}  // namespace

std::span<const ui::ControlDesc> settingsPageControls() { return kPage; }

namespace {

void Label200Click(Tinfofrm& panel, ui::Component&);
void seldir3lblClick(Tinfofrm& panel, ui::Component&);

}  // namespace

// The launch's answer "choose the game folder": the page opens and its game-folder picker.
void hookSettingsPage(Tinfofrm& panel) {
  openGameFolderPicker = [&panel] {
    if (panel.width() == kClosedWidth) Label200Click(panel, *panel.Label200);
    panel.show();
    seldir3lblClick(panel, *panel.seldir3lbl);
  };
}

void unhookSettingsPage() { openGameFolderPicker = nullptr; }

// --- Filling and applying -------------------------------------------------------------------

namespace {

void FormShow(Tinfofrm& panel, ui::Component&) {
  if (curLang == "Russian") panel.langBox->setItemIndex(1);
  if (curLang == "English") panel.langBox->setItemIndex(0);
  showTypingMethod(panel);
  panel.formatbox->setItemIndex(shotFormat);
  panel.verCombo->setItemIndex(gameAddrs.gameVersion ? 1 : sampMode ? 2 : 0);
  panel.quality->setMax(shotFormat == 0 ? kBmpMax : kJpgMax);
  panel.quality->setPosition(shotQuality);
  panel.autorunCheck->setChecked(plat::system().registryRead(kRunKey, kRunValue).has_value());
  selSaveDir = saveDir;
  selCopyToDir = copyToDir;
  selGtaDir = gtaDir;
  selGtfDir = gtfDir;
  panel.dired->setText(saveDir);
  panel.copytoed->setText(copyToDir);
  panel.gtadired->setText(gtaDir);
  panel.gtfdired->setText(gtfDir);
  panel.runhideCheck->setChecked(runHide);
  panel.staytopCheck->setChecked(quarnel::stayOnTop);
  panel.msgCheck->setChecked(showMessages);
  panel.runsampCheck->setChecked(runSamp);
  panel.ScrollBox1->setFocus();
  panel.UpdateCheats();
}

void SpeedButton1Click(Tinfofrm& panel, ui::Component&) {
  // 1. The language, when another one is chosen.
  const int lang = panel.langBox->itemIndex();
  const char* chosen = lang == 0 && curLang != "English"   ? "English"
                       : lang == 1 && curLang != "Russian" ? "Russian"
                                                           : nullptr;
  if (chosen) {
    panel.ChangeLang(chosen);
    panel.ChangeTeleporterLang(chosen);
    panel.ChangeGarageLang(chosen);
    panel.ChangeStatsLang(chosen);
    panel.ChangePlayLang(chosen);
    panel.ChangeWeaponLang(chosen);
    panel.ChangeTrainLang(chosen);
    // The two editors' lists show texts of the language too.
    if (playfrm) playfrm->UpdateItems();
    if (statsfrm) statsfrm->statsComboSelect(nullptr);
  }
  // 2. The game version.
  switch (panel.verCombo->itemIndex()) {
    case 0: sampMode = false, ChangeVersion(false); break;
    case 1: sampMode = false, ChangeVersion(true); break;
    case 2: sampMode = true, ChangeVersion(false); break;
    default: break;
  }
  // 3. The toggles as the game has them now.
  panel.UpdateCheats();
  // 4. The folders, each existing or made; the first that is neither ends Apply.
  struct Folder {
    ui::Edit* edit;
    std::string* dir;
    bool backslash;
  };
  for (const Folder& f :
       {Folder{panel.dired, &saveDir, true}, Folder{panel.copytoed, &copyToDir, true},
        Folder{panel.gtadired, &gtaDir, false}, Folder{panel.gtfdired, &gtfDir, false}}) {
    const std::string text = f.edit->text();
    if (plat::files().directoryExists(text) || MyCreateDir(text)) {
      *f.dir = f.backslash ? withBackslash(text) : text;
      continue;
    }
    plat::dialogs().messageBox(panel.handle(), cantCreateDirText + " \"" + text + "\"",
                               errorCaption, plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    f.edit->setText(*f.dir);
    return;
  }
  // 5. The typing method and its delays, held to 1..255; a field that holds no number keeps
  // the last number it held, as the settings file keeps a field.
  const auto delay = [](const ui::SpinEdit& spin) {
    return static_cast<std::uint8_t>(spin.lastNumber());
  };
  if (panel.metBtn1->checked()) {
    typeMethod = 1;
    m1Delay1 = delay(*panel.SleepEd1);
    m1Delay2 = delay(*panel.SleepEd2);
  } else if (panel.metBtn2->checked()) {
    typeMethod = 2;
    m2Delay1 = delay(*panel.SleepEd1);
    m2Delay2 = delay(*panel.SleepEd2);
  }
  // 6. The autorun value: this program's path, in quotes; a value naming any other path (the
  // program moved) is written anew, so that the box never claims a start that would not come.
  auto& sys = plat::system();
  if (panel.autorunCheck->checked()) {
    const std::string command = autorunCommand();
    const auto stored = sys.registryRead(kRunKey, kRunValue);
    if (!stored || !ui::equalsNoCase(*stored, command)) sys.registryWrite(kRunKey, kRunValue, command);
  } else {
    sys.registryDelete(kRunKey, kRunValue);
  }
  // 7. The flags.
  shotQuality = panel.quality->position();
  shotFormat = static_cast<std::uint8_t>(panel.formatbox->itemIndex());
  runHide = panel.runhideCheck->checked();
  quarnel::stayOnTop = panel.staytopCheck->checked();
  showMessages = panel.msgCheck->checked();
  runSamp = panel.runsampCheck->checked();
  // 8. The page's keys, at once. A refusal is reported once Apply has done the rest.
  std::optional<std::string> refused;
  if (settingsWritable()) {
    ui::IniFile ini(settingsFile);
    PanelSettings settings(panel);
    namespace k = keyname;
    for (KeyName name : {k::language, k::saveDir, k::copyToDir, k::gtaDir, k::gtfDir, k::quality})
      settings.write(ini, settingKey(name));
    writeValue(ini, settingKey(k::format), std::int32_t{shotFormat});
    for (KeyName name : {k::method, k::m2Delay1, k::m2Delay2, k::m1Delay1, k::m1Delay2})
      settings.write(ini, settingKey(name));
    writeRunHide(ini);
    for (KeyName name : {k::stayOnTop, k::showMessages})
      settings.write(ini, settingKey(name));
    try {
      ini.updateFile();
    } catch (const ui::LibraryError& e) {
      refused = e.what();
    }
  }
  // 9. Stay on top, or not, for the windows the option covers.
  for (ui::Form* form :
       {static_cast<ui::Form*>(mainfrm), static_cast<ui::Form*>(&panel),
        static_cast<ui::Form*>(telfrm), static_cast<ui::Form*>(garfrm),
        static_cast<ui::Form*>(playfrm), static_cast<ui::Form*>(statsfrm),
        static_cast<ui::Form*>(aboutfrm)})
    if (form) form->setStayOnTop(quarnel::stayOnTop);
  if (refused) ui::app().showException(*refused);
}

// --- The width animation --------------------------------------------------------------------

void Label200Click(Tinfofrm& panel, ui::Component&) {
  foldMode = panel.width() < kTurnWidth ? 0 : 1;
  panel.Timer1->setEnabled(true);
}

void Timer1Timer(Tinfofrm& panel, ui::Component&) {
  if (foldMode == 0) {
    if (panel.width() < kOpenWidth) panel.setWidth(panel.width() + kStep);
    if (panel.width() >= kOpenWidth) {
      panel.Timer1->setEnabled(false);
      panel.Label200->setCaption(byLanguage("Настройки <<<", "Settings <<<", settingsCloseText));
    }
    return;
  }
  if (panel.width() > kClosedWidth) panel.setWidth(panel.width() - kStep);
  // A control of the page that holds the focus goes out of sight: the focus goes to the list,
  // as at the panel's showing, and the keys with it.
  if (const ui::Control* focused = panel.activeControl(); focused && !focused->inSight())
    panel.ScrollBox1->setFocus();
  if (panel.width() <= kClosedWidth) {
    panel.Timer1->setEnabled(false);
    panel.Label200->setCaption(byLanguage("Настройки >>>", "Settings >>>", settingsOpenText));
  }
}

// Also the four "Browse" labels.
void Label200MouseEnter(Tinfofrm&, ui::Component& sender) {
  if (auto* l = dynamic_cast<ui::Label*>(&sender)) l->setFontColor(ui::clBlue);
}

void Label200MouseLeave(Tinfofrm&, ui::Component& sender) {
  if (auto* l = dynamic_cast<ui::Label*>(&sender)) l->setFontColor(ui::clBackground);
}

// --- Screenshot format, typing method -------------------------------------------------------

void formatboxSelect(Tinfofrm& panel, ui::Component&) {
  if (panel.formatbox->itemIndex() == 0) {
    panel.Label201->setCaption(byLanguage("Бит:", "Bit:", bitText));
    panel.quality->setMax(kBmpMax);
    panel.quality->setPosition(kBmpStart);
  } else if (panel.formatbox->itemIndex() == 1) {
    panel.Label201->setCaption(byLanguage("Качество:", "Quality:", qualityText));
    panel.quality->setMax(kJpgMax);
    panel.quality->setPosition(kJpgStart);
  }
}

void qualityChange(Tinfofrm& panel, ui::Component&) { showQualityValue(panel); }

void metBtn1Click(Tinfofrm& panel, ui::Component&) {
  if (!panel.metBtn1->checked()) return;
  panel.SleepEd1->setValue(m1Delay1);
  panel.SleepEd2->setValue(m1Delay2);
}

void metBtn2Click(Tinfofrm& panel, ui::Component&) {
  if (!panel.metBtn2->checked()) return;
  panel.SleepEd1->setValue(m2Delay1);
  panel.SleepEd2->setValue(m2Delay2);
}

// --- Folder pickers -------------------------------------------------------------------------

// The modal folder browser over `directory` (emptied first when it does not exist): true and
// the chosen folder in `directory` when the user confirms.
bool SelectDir(const std::string& caption, std::string& directory) {
  if (!plat::files().directoryExists(directory)) directory.clear();
  auto chosen = plat::dialogs().browseFolder(caption, directory);
  if (!chosen) return false;
  directory = *chosen;
  return true;
}

// Also a double click in dired.
void seldirlblClick(Tinfofrm& panel, ui::Component&) {
  if (SelectDir(selectFolderText, selSaveDir)) panel.dired->setText(selSaveDir);
}

// Also a double click in copytoed.
void seldir2lblClick(Tinfofrm& panel, ui::Component&) {
  if (SelectDir(selectFolderText, selCopyToDir)) panel.copytoed->setText(selCopyToDir);
}

// Also the launch's "choose the folder".
void seldir3lblClick(Tinfofrm& panel, ui::Component&) {
  if (SelectDir(selectFolderText, selGtaDir)) panel.gtadired->setText(selGtaDir);
}

void seldir4lblClick(Tinfofrm& panel, ui::Component&) {
  if (SelectDir(selectFolderText, selGtfDir)) panel.gtfdired->setText(selGtfDir);
}

const PanelEvent kEvents[] = {
    {"", ui::Event::show, FormShow},
    {"SpeedButton1", ui::Event::click, SpeedButton1Click},
    {"Label200", ui::Event::click, Label200Click},
    {"Timer1", ui::Event::timer, Timer1Timer},
    {"Label200", ui::Event::mouseEnter, Label200MouseEnter},
    {"Label200", ui::Event::mouseLeave, Label200MouseLeave},
    {"seldirlbl", ui::Event::mouseEnter, Label200MouseEnter},
    {"seldirlbl", ui::Event::mouseLeave, Label200MouseLeave},
    {"seldir2lbl", ui::Event::mouseEnter, Label200MouseEnter},
    {"seldir2lbl", ui::Event::mouseLeave, Label200MouseLeave},
    {"seldir3lbl", ui::Event::mouseEnter, Label200MouseEnter},
    {"seldir3lbl", ui::Event::mouseLeave, Label200MouseLeave},
    {"seldir4lbl", ui::Event::mouseEnter, Label200MouseEnter},
    {"seldir4lbl", ui::Event::mouseLeave, Label200MouseLeave},
    {"seldirlbl", ui::Event::click, seldirlblClick},
    {"dired", ui::Event::dblClick, seldirlblClick},
    {"seldir2lbl", ui::Event::click, seldir2lblClick},
    {"copytoed", ui::Event::dblClick, seldir2lblClick},
    {"seldir3lbl", ui::Event::click, seldir3lblClick},
    {"seldir4lbl", ui::Event::click, seldir4lblClick},
    {"formatbox", ui::Event::select, formatboxSelect},
    {"quality", ui::Event::change, qualityChange},
    {"metBtn1", ui::Event::click, metBtn1Click},
    {"metBtn2", ui::Event::click, metBtn2Click},
};

}  // namespace

PanelEvents settingsPageEvents() { return kEvents; }

void showQualityValue(Tinfofrm& panel) {
  const int at = panel.quality->position();
  if (panel.formatbox->itemIndex() == 0 && at >= 1 && at <= kBmpMax)
    panel.Label202->setCaption(kBmpBits[static_cast<std::size_t>(at - 1)]);
  else
    panel.Label202->setCaption(std::to_string(at));
}

void showTypingMethod(Tinfofrm& panel) {
  if (typeMethod == 1) {
    panel.metBtn1->setChecked(true);
    panel.SleepEd1->setValue(m1Delay1);
    panel.SleepEd2->setValue(m1Delay2);
  } else if (typeMethod == 2) {
    panel.metBtn2->setChecked(true);
    panel.SleepEd1->setValue(m2Delay1);
    panel.SleepEd2->setValue(m2Delay2);
  }
}

}  // namespace quarnel
