#include "dispatcher/attach.h"

#include <cmath>
#include <limits>
#include <string>

#include "dispatcher/carry.h"
#include "dispatcher/effects.h"
#include "dispatcher/movegeometry.h"
#include "game/gamecode.h"
#include "game/gameversion.h"
#include "game/gamepatch.h"
#include "info/info.h"
#include "info/settingkeys.h"
#include "main/main.h"
#include "ui/convert.h"
#include "ui/inifile.h"
#include "ui/inikeys.h"

namespace quarnel {

AttachUnit attachUnit;

namespace {

// While the player rides, the game's jump that would throw him off is filled with NOPs.
constexpr Code<6> kAttachNops = nops<6>();
constexpr Patch kAttachPatch{origcode::attach.at, origcode::attach.code, kAttachNops};
// Known to the decision of which version a game runs, as the toggles' patches are.
[[maybe_unused]] const bool kAttachCodeKnown = knowOurCode({&kAttachPatch, 1});

// The saved offset's keys: read as texts (either decimal separator parses), written as the
// Singles of the offset the player rides at.
struct StoredOffsets {
  std::string x, y, z;
};
constexpr ui::IniKey<StoredOffsets> kOffsetKeys[] = {
    ui::iniKey<&StoredOffsets::x>(kMainSection, "AttachOffset1"),
    ui::iniKey<&StoredOffsets::y>(kMainSection, "AttachOffset2"),
    ui::iniKey<&StoredOffsets::z>(kMainSection, "AttachOffset3"),
};

// The rider: the player's vehicle while he sits in one, else his ped.
struct Rider {
  Addr entity = 0;
  bool inVehicle = false;
};
Rider riderOf(const GameMemory& game) {
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  if (game.read(ped + ped::stateWord) == ped::stateInVehicle)
    return {game.read(ped + ped::vehicle), true};
  return {ped, false};
}

// The target of an attach, or 0 after its message.
Addr markedTarget(Tmainfrm& main, const GameMemory& game) {
  if (!attachMark) {
    main.ShowText("No Marked Vehicle/Human!");
    return 0;
  }
  if (game.read(attachMark + entity::matrix) != attachMarkSig) {
    main.ShowText("Marked Vehicle/Human is Unloaded!");
    return 0;
  }
  return attachMark;
}

Addr playerTarget(Tmainfrm& main, const GameMemory& game) {
  const Addr table = gameAddrs.playerTableAddr;
  const Addr target = table ? game.read(playerEntry::of(table, curPlayerId) + playerEntry::ped) : 0;
  const Addr mat = target ? game.read(target + entity::matrix) : 0;
  const Vec3 pos = mat ? game.read(mat + matrix::pos) : Vec3{0, 0, 0};
  if (pos.x == 0.0f && pos.y == 0.0f && pos.z == 0.0f) {
    main.ShowText("No Player With ID " + std::to_string(curPlayerId));
    return 0;
  }
  return target;
}

void detach(const GameMemory& game, Addr rider) {
  game.write(rider + entity::attachedTo, Addr{0});
  game.write(rider + entity::ignoredCollision, Addr{0});
  kAttachPatch.revertGuarded(game);
}

bool acceptedTarget(const GameMemory& game, Addr target, const Rider& rider) {
  const std::uint16_t model = game.read(target + entity::model);
  // Riding on himself, or on what he carries, is nothing the game can do.
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  if (target == rider.entity || target == ped) return false;
  if (isVehicleModel(model)) return true;
  return isHumanModel(model) && !(holding && target == heldObj);
}

}  // namespace

bool playerAttached(const GameMemory& game) {
  const Rider rider = riderOf(game);
  return rider.entity && game.read(rider.entity + entity::attachedTo) != 0;
}

void AttachToEntity(Tmainfrm& main, bool marked, bool byId, bool retarget) {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Rider rider = riderOf(game);
  const bool attached = rider.entity && game.read(rider.entity + entity::attachedTo) != 0;
  const bool lastTouchedChoice = !marked && !byId;
  // "Attach/Unattach" gets him off whatever became of the entity he last touched.
  if (lastTouchedChoice && attached && !retarget) return detach(game, rider.entity);

  Addr target = 0;
  if (marked) {
    if (!(target = markedTarget(main, game))) return;
  } else if (byId) {
    if (!(target = playerTarget(main, game))) return;
  } else {
    target = lastTouched;
    if (target && game.read(target + entity::matrix) != lastTouchedSig) {
      main.ShowText("Last Touched Vehicle/Human is Unloaded!");
      return;
    }
  }
  if (attached && !retarget) return detach(game, rider.entity);
  if (!target) {
    main.ShowText("No Last Touched Vehicle/Human!");
    return;
  }
  if (!acceptedTarget(game, target, rider)) return;

  // The offset is settled before anything is written: the ride and its offset go in together.
  Vec3 offset = kDefaultAttachOffset;
  bool invalidSaved = false;
  if (infofrm->loadonattachCheck->checked()) {
    const OffsetTexts saved = readSavedOffsets();
    if (saved.result == SavedOffsets::applied) offset = saved.offset;
    invalidSaved = saved.result == SavedOffsets::invalid;
  }
  const Addr mat = game.read(target + entity::matrix);
  if (!game.write(rider.entity + entity::attachedTo, target)) return;
  attachOfsAddr = rider.entity + (rider.inVehicle ? entity::attachOffset : ped::attachOffset);
  attachedToAddr = rider.entity + entity::attachedTo;
  targetFwdXAddr = mat;
  targetFwdYAddr = mat + matrix::forward.offset;
  kAttachPatch.applyGuarded(game);
  game.close();
  SetAttachOffset(kWholeOffset, false, offset.x, offset.y, offset.z);
  if (invalidSaved) main.ShowText(kInvalidOffsetsText);
}

void SetAttachOffset(std::uint8_t axis, bool increase, float x, float y, float z) {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  // Only the attached entity's offset: before an attach, or after a detach, it goes nowhere.
  if (!attachedToAddr || game.read<Addr>(attachedToAddr, 0) == 0) return;
  if (axis == kWholeOffset) {
    game.write(attachOfsAddr, x);
    game.write(attachOfsAddr + 4, y);
    game.write(attachOfsAddr + 8, z);
    return;
  }
  if (axis > 2) return;
  const Addr at = attachOfsAddr + 4 * axis;
  float value = 0;
  if (game.readInto(at, value)) game.write(at, steppedOffset(value, increase));
}

void writeAttachOffsets(ui::IniFile& ini, const Vec3& offset) {
  auto text = [](float v) { return ui::FloatToStr(static_cast<double>(v)); };
  ui::writeKeys(ini, kOffsetKeys, StoredOffsets{text(offset.x), text(offset.y), text(offset.z)});
}

OffsetTexts readSavedOffsets() {
  StoredOffsets stored;
  ui::readKeys(ui::IniFile(settingsFile), kOffsetKeys, stored);
  const std::string texts[3] = {stored.x, stored.y, stored.z};
  OffsetTexts out;
  float values[3] = {};
  for (int i = 0; i < 3; ++i)
    if (texts[i].empty()) return out;
  for (int i = 0; i < 3; ++i) {
    // A number that rounds beyond a Single's range is no offset either: the game takes only
    // a Single.
    const std::optional<float> number =
        ui::TryStrToSingle(ui::GetNumber(texts[i]), plat::system().decimalSeparator());
    if (!number) {
      out.result = SavedOffsets::invalid;
      return out;
    }
    values[i] = *number;
  }
  out.result = SavedOffsets::applied;
  out.offset = {values[0], values[1], values[2]};
  return out;
}

SavedOffsets LoadAttachOffsets() {
  const OffsetTexts saved = readSavedOffsets();
  if (saved.result == SavedOffsets::applied)
    SetAttachOffset(kWholeOffset, false, saved.offset.x, saved.offset.y, saved.offset.z);
  return saved.result;
}

void ToggleFixedCamera(Tmainfrm& main) {
  if (fixCam) {
    main.Timer11.setEnabled(false);
    fixCam = false;
    attachProc.close();
    main.ShowText("Fix the Camera Disabled");
    return;
  }
  EnableDebugPrivilege(true);
  attachProc = openGame();
  const GameMemory& game = attachProc;
  // The ped himself must ride: in an attached car the camera stays free.
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  if (game.read(ped + entity::attachedTo) == 0 || !attachedToAddr ||
      game.read<Addr>(attachedToAddr, 0) == 0) {
    attachProc.close();
    return;
  }
  const float a = game.read<float>(targetFwdXAddr);
  const float b = game.read<float>(targetFwdYAddr);
  const float c = game.read<float>(gameAddrs.camHeadingAddr);
  fixCamAngle = fixedCameraAngle(a, b, c);
  fixCam = true;
  fixCamV101 = gameAddrs.gameVersion;
  main.ShowText("Fix the Camera Enabled");
  main.Timer11.setEnabled(true);
}

void FixedCameraTick(Tmainfrm& main) {
  const GameMemory& game = attachProc;
  float a = 0, b = 0;
  // A read that fails (the game gone) ends it as a detach does.
  const bool rides = fixCam && fixCamV101 == gameAddrs.gameVersion && attachedToAddr &&
                     game.read<Addr>(attachedToAddr, 0) != 0 &&
                     game.readInto(targetFwdXAddr, a) && game.readInto(targetFwdYAddr, b);
  if (!rides) {
    main.Timer11.setEnabled(false);
    fixCam = false;
    attachProc.close();
    return;
  }
  game.write(gameAddrs.camHeadingAddr, fixedCameraHeading(a, b, fixCamAngle));
}

void revertAttachCode(const GameMemory& game) { kAttachPatch.revertGuarded(game); }

}  // namespace quarnel
