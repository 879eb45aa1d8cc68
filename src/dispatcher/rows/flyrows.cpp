// The jet pack's rows: the fly speed one step faster or slower, and the six rows that move
// the flying player (or the vehicle he drives) while their keys are held: along or against the
// camera, with or without its vertical angle, and straight up or down. The jet pack's own
// switch is a toggle row (cheatcoderows.cpp); while it is off these rows do nothing.
#include <algorithm>
#include <optional>
#include <string>

#include "dispatcher/chain.h"
#include "dispatcher/dispatcher.h"
#include "dispatcher/movegeometry.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "main/main.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

struct FlyRow {
  std::uint16_t slot;
  FlyDir dir;
};
constexpr FlyRow kFlyRows[] = {
    {165, FlyDir::along},     {289, FlyDir::against}, {242, FlyDir::alongFlat},
    {290, FlyDir::againstFlat}, {169, FlyDir::up},    {170, FlyDir::down},
};

// One held tick, through the handle kept open while the key is down.
void fly(RowCall& call) {
  const FlyRow& row = *std::ranges::find(kFlyRows, call.row.slot, &FlyRow::slot);
  EnableDebugPrivilege(true);
  const GameMemory& game = heldGame();
  if (!game || game.read<std::uint8_t>(gameAddrs.flyFlagAddr, 0) == 0) return;
  float heading = 0, pitch = 0;
  if (row.dir != FlyDir::up && row.dir != FlyDir::down) {
    game.readInto(gameAddrs.camHeadingAddr, heading);
    game.readInto(gameAddrs.camPitchAddr, pitch);
  }
  const FlyMove move = flyMove(row.dir, heading, pitch, jetPackSpeed);
  XY at{0, 0};
  Addr mat = 0;
  if (move.moves) {
    // Without the flyer or its matrix, or its place unread, the step moves nothing.
    const std::optional<PlayerBody> body = playerBody(game);
    const std::optional<Addr> flyerMatrix =
        body && body->entity ? gamePointer(game, body->entity + entity::matrix) : std::nullopt;
    if (!flyerMatrix || !game.readInto(*flyerMatrix + matrix::posXY, at)) return;
    mat = *flyerMatrix;
    at.x = static_cast<float>(static_cast<double>(at.x) + move.dx);
    at.y = static_cast<float>(static_cast<double>(at.y) + move.dy);
  }
  float height = 0;
  if (move.climbs) {
    game.readInto(gameAddrs.flyZAddr, height);
    height = static_cast<float>(static_cast<double>(height) + move.dz);
  }
  // The whole step or none of it: a part that is no number (the camera's angles or the held
  // height read as NaN) moves neither.
  if (!allFinite(at) || !allFinite(height)) return;
  if (move.moves) game.write(mat + matrix::posXY, at);
  if (move.climbs) game.writeBlock(gameAddrs.flyZAddr, height);
}

void faster(RowCall& call) {
  if (const auto speed = fasterJetPack(jetPackSpeed)) {
    jetPackSpeed = *speed;
    call.main.ShowText("Increase Jet Pack Speed (" + ui::FloatToStr(*speed) + "X)");
  }
}

void slower(RowCall& call) {
  if (const auto speed = slowerJetPack(jetPackSpeed)) {
    jetPackSpeed = *speed;
    call.main.ShowText("Decrease Jet Pack Speed (" + ui::FloatToStr(*speed) + "X)");
  }
}

constexpr RowActionEntry kActions[] = {
    {165, fly}, {289, fly}, {242, fly}, {290, fly}, {169, fly}, {170, fly},
    {166, faster}, {167, slower},
};

}  // namespace

QUARNEL_ROW_TABLE(flyrows, kActions);

}  // namespace quarnel
