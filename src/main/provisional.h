// Provisional holders: state that the settings file, the panel's start-up and the exit
// restoration read and write, whose owners (the overlay toggles and their templates, the
// weapon-set patch, the dispatcher's kept handles and flags)
// are not part of the program yet. Each is declared here under the name, type and start
// value its owner gives it, so that the code using it does not change when the owner comes:
// the owner's declaration replaces the one here, and this file shrinks to nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main/gameaccess.h"
#include "main/gameaddrs.h"
#include "main/unitstate.h"

namespace quarnel {

// --- The overlays' text-draw records and their switches -----------------------------------

// One entry of the game's text-draw table, 68 bytes, laid out by the game.
struct TTextDraw {
  float scaleX, scaleY;
  std::uint8_t color[4];  // R, G, B, A
  std::uint8_t style0C, style0D, style0E[2];
  float style10, style14;
  std::uint8_t style18[4], style1C[4];
  std::uint8_t alpha2;  // half the overlay's opacity
  std::uint8_t style21;
  std::uint8_t style22[6];
  std::int32_t style28;
  float x, y;         // screen position
  char textKey[8];    // "NUMBER"
  std::int32_t number;
  std::int32_t fixed40;
};
static_assert(sizeof(TTextDraw) == 0x44);

inline constexpr TTextDraw kSpeedoDraw{0.9f, 2.0f, {225, 225, 225, 255}, 0, 1, {0, 0}, 640.0f,
                                       640.0f, {128, 128, 128, 128}, {0, 0, 0, 0}, 144, 1,
                                       {}, 1, 575.0f, 280.0f, "NUMBER", 0, -1};
inline constexpr TTextDraw kCarHealthDraw{0.5f, 1.2f, {225, 225, 0, 255}, 0, 1, {0, 0}, 640.0f,
                                          640.0f, {128, 128, 128, 128}, {0, 0, 0, 0}, 144, 1,
                                          {}, 1, 575.0f, 306.0f, "NUMBER", 0, -1};
inline constexpr TTextDraw kCoordsDraw{0.5f, 1.2f, {225, 225, 0, 255}, 0, 1, {0, 0}, 640.0f,
                                       640.0f, {128, 128, 128, 128}, {0, 0, 0, 0}, 144, 1,
                                       {}, 1, 575.0f, 306.0f, "NUMBER", 0, -1};
inline constexpr TTextDraw kEmptyDraw{0.48f, 1.12f, {225, 225, 225, 255}, 0, 0, {0, 0}, 640.0f,
                                      640.0f, {128, 128, 128, 128}, {0, 0, 0, 0}, 144, 1,
                                      {}, 1, 0.0f, 0.0f, {}, -1, -1};

// The custom colours of the panel's colour dialog, in the dialog's notation.
using ColorList = std::vector<std::string>;
inline const ColorList kBuiltInCustomColors{"ColorA=106290", "ColorB=1D19B4", "ColorC=E1E1E1",
                                            "ColorD=36682C", "ColorE=F1CBAC"};

namespace fixed {
// The game's text-draw slots the overlays use: the speedometer, the vehicle health, and the
// four lines of the coordinates.
inline constexpr VersionedAddr speedoSlotAddr{0xA9263C, VerOfs::ofs0};
inline constexpr VersionedAddr carHealthSlotAddr{0xA92680, VerOfs::ofs0};
inline constexpr std::array<VersionedAddr, 4> coordsSlotAddrs{{{0xA926C4, VerOfs::ofs0},
                                                              {0xA92708, VerOfs::ofs0},
                                                              {0xA9274C, VerOfs::ofs0},
                                                              {0xA92790, VerOfs::ofs0}}};
// The game's recruit-anyone cheat bytes of the rows 1..3 (non-zero while on).
inline constexpr std::array<VersionedAddr, 3> recruitCheatAddrs{
    {{0x96917C, VerOfs::ofs0}, {0x96917D, VerOfs::ofs0}, {0x96917E, VerOfs::ofs0}}};
}  // namespace fixed

// Writes weapon set n into the game's weapon cheat; 4 writes the game's own weapons back.
// Provisional: writes nothing until the weapon-set patch is part of the program.
void PatchWeaponSet(std::uint8_t n);

#define QUARNEL_PROVISIONAL_STATE(X)                                                          \
  /* the overlay templates and the coordinates' first line */                                \
  X(hidden, TTextDraw, speedoDraw, kSpeedoDraw)                                              \
  X(hidden, TTextDraw, carHealthDraw, kCarHealthDraw)                                        \
  X(hidden, TTextDraw, coordsDraw, kCoordsDraw)                                              \
  X(hidden, TTextDraw, emptyDraw, kEmptyDraw)                                                \
  X(var, float, coordsY, 220.0f)                                                             \
  X(var, bool, showCarHealth, true) /* the vehicle's health under the speedometer */         \
  X(var, bool, footSpeed, false)    /* the speedometer also on foot */                       \
  X(hidden, ColorList, customColors, kBuiltInCustomColors)                                   \
  /* the overlays are on, and the handles they keep open */                                  \
  X(var, bool, speedoOn, false)                                                              \
  X(var, bool, coordsOn, false)                                                              \
  X(var, GameHandle, speedoProc)                                                             \
  X(var, GameHandle, coordsProc)                                                             \
  /* the dispatcher: the fixed camera and its handle, the carried object and its handle */   \
  X(var, bool, fixCam, false)                                                                \
  X(var, GameHandle, attachProc)                                                             \
  X(var, GameHandle, manipProc)                                                              \
  X(var, bool, holding, false)                                                               \
  X(var, std::uint32_t, heldObj, 0)
QUARNEL_UNIT_STATE(ProvisionalUnit, QUARNEL_PROVISIONAL_STATE);
extern ProvisionalUnit provisionalUnit;
#define QUARNEL_PROVISIONAL_NAME(access, type, name, ...) \
  inline auto& name = provisionalUnit.name;
QUARNEL_PROVISIONAL_STATE(QUARNEL_PROVISIONAL_NAME)
#undef QUARNEL_PROVISIONAL_NAME

}  // namespace quarnel
