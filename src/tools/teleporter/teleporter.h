// The teleporter: a tree of named points and categories, saved as files.
#pragma once

#include <cstdint>
#include <string>

#include "game/unitstate.h"
#include "ui/controls.h"

namespace quarnel {

// The window's two hotkey rows: the player's point (Check215) and the camera's (Check363).
inline constexpr std::uint16_t kTeleporterSlot = 218, kTeleporterCameraSlot = 364;

class Ttelfrm : public ui::Form {
 public:
  Ttelfrm();
  ui::CheckBox &Check215, &Check363;  // enabling boxes of the window's two hotkey rows
  ui::Label &Label123, &Label11;        // their hotkey labels (Tags 218, 364)

  // The number text with its first "." (or, without any ".", its first ",") replaced by the
  // user's decimal separator, so that points written under either separator convert under
  // both. Uses nothing of the window, so it needs no instance.
  static std::string GetNumber(const std::string& number);
};

extern Ttelfrm* telfrm;

// Unit-level state of the teleporter.
#define QUARNEL_TELEPORTER_STATE(X)                                                 \
  X(var, bool, telModified, false)   /* the points changed since loaded or saved */ \
  X(var, bool, telAddedByKey, false) /* points were added by a hotkey */
QUARNEL_UNIT_STATE(TeleporterUnit, QUARNEL_TELEPORTER_STATE);
extern TeleporterUnit teleporterUnit;
#define QUARNEL_TELEPORTER_NAME(access, type, name, ...) inline auto& name = teleporterUnit.name;
QUARNEL_TELEPORTER_STATE(QUARNEL_TELEPORTER_NAME)
#undef QUARNEL_TELEPORTER_NAME

}  // namespace quarnel
