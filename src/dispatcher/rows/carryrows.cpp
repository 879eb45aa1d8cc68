// The object manipulator's rows: take or drop, take the marked entity, mark one, throw, move
// the carried entity further or closer, turn it, let it follow the camera or not, and the
// throw's power. The rows that act on the carried entity do nothing (and do not pause)
// while nothing is carried.
#include <string>

#include "dispatcher/carry.h"
#include "dispatcher/chain.h"
#include "dispatcher/movegeometry.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "main/main.h"

namespace quarnel {

namespace {

void takeOrRelease(RowCall& call) { CarryObject(call.main, false); }

void takeMarked(RowCall& call) {
  if (!markedObj) {
    call.main.ShowText("No Marked Object!");
    return;
  }
  CarryObject(call.main, true);
}

// The aimed human, else the touched entity unless it hangs on something; the carried entity
// is left alone.
void mark(RowCall& call) {
  EnableDebugPrivilege(true);
  std::string text;
  {
    GameHandle game = openGame();
    const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
    if (const Addr aimed = game.read(ped + ped::aimedPed)) {
      markedSig = game.read(aimed + entity::matrix);
      markedObj = aimed;
      text = "Aimed Human is Marked";
    } else if (const Addr touched = game.read(ped + entity::lastTouched)) {
      if (game.read(touched + entity::attachedTo) != 0) {
        text = "Invalid Object!";
      } else {
        markedSig = game.read(touched + entity::matrix);
        markedObj = touched;
        text = "Object is Marked";
      }
    }
  }
  if (!text.empty()) call.main.ShowText(text);
}

// A row that changes the carry: only while something is carried.
bool carrying(RowCall& call) {
  if (!holding) call.skipPause = true;
  return holding;
}

void throwIt(RowCall& call) {
  if (carrying(call)) ThrowCarried(call.main);
}

void further(RowCall& call) {
  if (carrying(call)) grabDist = static_cast<float>(static_cast<double>(grabDist) + kGrabStep);
}
void closer(RowCall& call) {
  if (carrying(call)) grabDist = static_cast<float>(static_cast<double>(grabDist) - kGrabStep);
}
void toItself(RowCall& call) {
  if (carrying(call)) grabDist = kCarryVehicle;
}

float turned(float angle) { return static_cast<float>(static_cast<double>(angle) + kRotationStep); }
void rotateX(RowCall& call) {
  if (carrying(call)) rotX = turned(rotX);
}
void rotateY(RowCall& call) {
  if (carrying(call)) rotY = turned(rotY);
}
void rotateZ(RowCall& call) {
  if (carrying(call)) rotZ = turned(rotZ);
}

void followCamera(RowCall& call) {
  if (!carrying(call)) return;
  followCam = !followCam;
  call.main.ShowText(followCam ? "Follow the Camera Enabled" : "Follow the Camera Disabled");
}

void strongerThrowRow(RowCall& call) {
  throwPower = strongerThrow(throwPower);
  call.main.ShowText("Power of Throw " + throwPowerText(throwPower));
}

void weakerThrowRow(RowCall& call) {
  const auto power = weakerThrow(throwPower);
  if (!power) {
    throwPower = 0.1f;
    return;
  }
  throwPower = *power;
  call.main.ShowText("Power of Throw " + throwPowerText(throwPower));
}

constexpr RowActionEntry kActions[] = {
    {250, takeOrRelease}, {257, takeMarked},       {256, mark},          {253, throwIt},
    {251, further},       {252, closer},           {261, toItself},      {258, rotateX},
    {259, rotateY},       {260, rotateZ},          {262, followCamera},  {254, strongerThrowRow},
    {255, weakerThrowRow},
};

}  // namespace

QUARNEL_ROW_TABLE(carryrows, kActions);

}  // namespace quarnel
