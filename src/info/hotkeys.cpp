#include "info/hotkeys.h"

#include <algorithm>
#include <bitset>

#include "info/info.h"
#include "main/keynames.h"
#include "main/texts.h"
#include "ui/controls.h"

namespace quarnel {

HotkeysUnit hotkeysUnit;

namespace {

void readFileImage(const std::string& image) {
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    const auto lo = static_cast<std::uint8_t>(image[2 * (slot - 1)]);
    const auto hi = static_cast<std::uint8_t>(image[2 * (slot - 1) + 1]);
    hotkeys[slot] = makeHotkey(hi, lo);
  }
}

std::string fileImage() {
  std::string image(kHotkeyFileSize, '\0');
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    image[2 * (slot - 1)] = static_cast<char>(mainKeyOf(hotkeys[slot]));
    image[2 * (slot - 1) + 1] = static_cast<char>(firstKeyOf(hotkeys[slot]));
  }
  return image;
}

void fillDefaults() {
  for (int slot = 1; slot <= kHotkeySlots; ++slot)
    if (hotkeys[slot] == 0) hotkeys[slot] = defHotkeys[slot];
}

// Each slot in turn, from the lowest, takes its binding away from every other slot; slots
// without a row take part too, so a default of theirs still wins over a later slot. A slot
// that still holds its binding at its turn held it before any lower slot did: so the lowest
// slot of each binding keeps it and every higher one is unassigned, in one pass.
void removeDuplicates() {
  static_assert(sizeof(THotkey) == 2);
  std::bitset<0x10000> taken;
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    THotkey& w = hotkeys[slot];
    if (taken.test(w)) w = kUnassigned;
    else taken.set(w);
  }
}

}  // namespace

void LoadHotkeys() {
  hotkeys.fill(0);
  // Opened without sharing: a file that cannot be opened so (missing, a folder, or held
  // open by another program in any way) is left alone.
  const auto image = plat::files().readFileExclusive(keysFile);
  if (image) {
    if (image->size() == kHotkeyFileSize)
      readFileImage(*image);
    else
      plat::files().deleteFile(keysFile);
  }
  keysUnread.unread = false;
  noteStartRead(keysUnread, keysFile, image.has_value());
  fillDefaults();
  removeDuplicates();
  hotkeys[0] = kUnassigned;
}

namespace {

// The file the load could not read opens now, or is gone.
bool unreadFileFree() {
  return !plat::files().fileExists(keysFile) || plat::files().readFileExclusive(keysFile);
}

}  // namespace

bool RetakeHotkeys() {
  if (!keysUnread.unread || !unreadFileFree()) return false;
  LoadHotkeys();
  return true;
}

bool SaveHotkeys(plat::WindowId owner) {
  if (keysUnread.unread) {
    if (!unreadFileFree()) {
      tellNotSaved(keysUnread, keysFile);
      return false;
    }
    keysUnread.unread = false;
  }
  if (plat::files().overwriteFile(keysFile, fileImage())) return true;
  plat::dialogs().messageBox(owner, "Unable to write to " + keysFile, errorCaption,
                             plat::MsgIcon::Error, plat::MsgButtons::Ok);
  return false;
}

void RestoreDefaultHotkeys(plat::WindowId owner) {
  hotkeys = defHotkeys;
  SaveHotkeys(owner);
}

void UpdateKeysLabels(const ui::Control& scrollBox) {
  for (ui::Control* child : scrollBox.children()) {
    auto* label = dynamic_cast<ui::Label*>(child);
    if (label && label->tag() > 0 && label->tag() <= kHotkeySlots)
      label->setCaption(KeyToStr(hotkeys[label->tag()]));
  }
}

void makeHotkeyLabel(ui::Label& label, std::uint16_t slot) {
  label.setTag(slot);
  label.setFontStyle(ui::fsBold);
  label.setFontColor(ui::clBlue);
}

bool rowEnabled(int slot) { return infofrm && infofrm->row(slot).enableBox->checked(); }

}  // namespace quarnel
