// Attaching the player: he (or the vehicle he drives) rides on the vehicle or human he last
// touched, one he marked, or a multiplayer player chosen by id, through the game's own
// attachment fields, at an offset in the target's frame that the rows step, save and load.
// The fixed camera (the main window's 15 ms Timer11) keeps the camera's angle to the target.
//
//   AttachToEntity(main, false, false, false);   // attach to the last touched, or get off
//   SetAttachOffset(1, true, 0, 0, 0);           // 0.3 further forward
//
// Attach, detach and the offset steps open and close handles of their own; the fixed camera
// keeps one (attachProc) while it runs.
#pragma once

#include <cstdint>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "game/unitstate.h"

namespace ui {
class IniFile;
}

namespace quarnel {

class Tmainfrm;

#define QUARNEL_ATTACH_STATE(X)                                                               \
  X(var, std::uint32_t, attachOfsAddr, 0)  /* the rider's attachment offset */               \
  X(var, std::uint32_t, attachedToAddr, 0) /* the rider's attached-to pointer */             \
  X(var, std::uint32_t, targetFwdXAddr, 0) /* the target's matrix: its right vector's X */   \
  X(var, std::uint32_t, targetFwdYAddr, 0) /* and its forward vector's X */                  \
  X(var, std::uint32_t, attachMark, 0)     /* the entity "Attach to Marked" takes */         \
  X(var, std::uint32_t, attachMarkSig, 0)                                                    \
  X(var, bool, fixCam, false)              /* the fixed camera runs (Timer11) */             \
  X(var, GameHandle, attachProc)           /* its handle */                                  \
  X(var, float, fixCamAngle, 0.0f)         /* the angle it keeps */                          \
  X(hidden, bool, fixCamV101, false)       /* the version it began in */
QUARNEL_UNIT_STATE(AttachUnit, QUARNEL_ATTACH_STATE);
extern AttachUnit attachUnit;
#define QUARNEL_ATTACH_NAME(access, type, name, ...) inline auto& name = attachUnit.name;
QUARNEL_ATTACH_STATE(QUARNEL_ATTACH_NAME)
#undef QUARNEL_ATTACH_NAME

// Chooses the target (marked: attachMark; byId: the multiplayer player curPlayerId; neither:
// the last touched), then detaches the player when he rides and `retarget` is false, else
// attaches him to the target. Without either choice the player always gets off.
void AttachToEntity(Tmainfrm& main, bool marked, bool byId, bool retarget);

// Axis 255 writes x, y, z as the whole offset; axis 0, 1 or 2 steps that component by 0.3 up
// or down (x, y, z ignored). Writes only while the player rides.
inline constexpr std::uint8_t kWholeOffset = 255;
void SetAttachOffset(std::uint8_t axis, bool increase, float x, float y, float z);

// The offset saved in the settings ("AttachOffset1".."AttachOffset3" of "Main"), applied.
enum class SavedOffsets : std::uint8_t {
  applied,  // all three read and written
  missing,  // one of them is not there: nothing written
  invalid,  // one of them is no number in either decimal form, or none a Single holds:
            // nothing written
};
SavedOffsets LoadAttachOffsets();
// The three saved texts as numbers (either decimal separator), or nothing.
struct OffsetTexts {
  SavedOffsets result = SavedOffsets::missing;
  Vec3 offset{0, 0, 0};
};
OffsetTexts readSavedOffsets();
// The offset into the settings' three keys, as the row that saves it writes them.
void writeAttachOffsets(ui::IniFile& ini, const Vec3& offset);

// The player rides (he, or the vehicle he sits in, is attached to something).
bool playerAttached(const GameMemory& game);

// The fixed camera on (with its message) or off.
void ToggleFixedCamera(Tmainfrm& main);
// One tick of Timer11.
void FixedCameraTick(Tmainfrm& main);

// The message when saved offsets do not read as numbers.
inline constexpr const char* kInvalidOffsetsText = "Saved Offsets are Invalid!";

// The game's own jump back where the attach filled it with NOPs (the program's end).
void revertAttachCode(const GameMemory& game);

}  // namespace quarnel
