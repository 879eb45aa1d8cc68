// Settings the cheat panel keeps and other windows read. They hold the settings file's
// documented defaults until the panel's start-up reads the file.
#pragma once

#include <cstdint>
#include <string>

#include "game/unitstate.h"

namespace quarnel {

#define QUARNEL_SETTINGS_STATE(X)                                                      \
  X(var, std::string, curLang, "English") /* "English" or "Russian" */                 \
  X(var, bool, showMessages, true)        /* in-game messages on */                    \
  X(var, std::uint8_t, typeMethod, 2) /* 1 = window messages, else key strokes */      \
  X(var, std::uint8_t, m1Delay1, 5)   /* typing pauses, ms */                          \
  X(var, std::uint8_t, m1Delay2, 5)                                                    \
  X(var, std::uint8_t, m2Delay1, 80)                                                   \
  X(var, std::uint8_t, m2Delay2, 80)                                                   \
  X(var, std::string, gtaDir)         /* the game folder */                            \
  X(var, std::string, saveDir)   /* screenshot folder, with its trailing backslash */  \
  X(var, std::string, copyToDir) /* replay-copy folder, with its trailing backslash */ \
  X(var, std::string, gtfDir)    /* folder of the coordinate files */                  \
  X(var, bool, runSamp, false)   /* the launch starts the SA-MP client */              \
  X(var, bool, stayOnTop, false) /* the windows stay on top */                        \
  X(var, float, cameraDist, 2.0f)       /* camera distance in a vehicle */             \
  X(var, float, playerCameraDist, 2.0f) /* camera distance on foot */                  \
  X(var, int, shotQuality, 90)          /* bmp depth step 1..7 or jpg quality 1..100 */ \
  X(var, std::uint8_t, shotFormat, 1)   /* 0 bmp, 1 jpg */                             \
  /* the start folders of the settings page's four folder pickers */                   \
  X(var, std::string, selSaveDir)                                                      \
  X(var, std::string, selCopyToDir)                                                    \
  X(var, std::string, selGtaDir)                                                       \
  X(var, std::string, selGtfDir)                                                       \
  /* the jet-pack option box as the panel left it, for the exit restoration */          \
  X(var, bool, disableSteer, false)                                                    \
  X(var, std::uint8_t, foldMode, 0) /* the settings page's animation: 0 opens, 1 closes */
QUARNEL_UNIT_STATE(SettingsUnit, QUARNEL_SETTINGS_STATE);
extern SettingsUnit settingsUnit;
#define QUARNEL_SETTINGS_NAME(access, type, name, ...) inline auto& name = settingsUnit.name;
QUARNEL_SETTINGS_STATE(QUARNEL_SETTINGS_NAME)
#undef QUARNEL_SETTINGS_NAME

// The defaults that name the current folder, taken as the settings reader would take them,
// for the folders that hold none yet.
void setFolderDefaults();

// A folder as the settings keep the screenshot and replay folders: ending in a backslash.
inline std::string withBackslash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

}  // namespace quarnel
