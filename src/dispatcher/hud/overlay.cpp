#include "dispatcher/hud/overlay.h"

#include <cmath>

#include "info/trainerflags.h"
#include "game/gamelayout.h"
#include "main/main.h"

namespace quarnel {

namespace {

// Health at and above which the line is pure green, below which pure red.
constexpr std::int32_t kHealthGreen = 1000, kHealthRed = 250;

void blankSpeedometer(const GameMemory& game) {
  game.write(gameAddrs.at(kSpeedoSlot), emptyDraw);
  game.write(gameAddrs.at(kCarHealthSlot), emptyDraw);
}

// The speed of the player's vehicle, or of the player on foot when the speedometer measures
// him too, and under it the vehicle's health when that is shown.
void drawSpeedometer(const GameMemory& game) {
  const Addr vehicle = game.read<Addr>(gameAddrs.playerVehAddr, 0);
  const Addr measured = vehicle ? vehicle : footSpeed ? game.read<Addr>(gameAddrs.playerPedAddr, 0) : 0;
  if (!measured) {
    blankSpeedometer(game);
    return;
  }
  const Vec3 v = game.read(measured + entity::moveSpeed, Vec3{0, 0, 0});
  speedoDraw.number = overlayNumber(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * kSpeedFactor);
  if (showCarHealth) {
    if (vehicle) {
      const std::int32_t health = overlayNumber(game.read(vehicle + vehicle::health, 0.0f));
      carHealthDraw.number = health;
      colorByHealth(carHealthDraw, health);
      game.write(gameAddrs.at(kCarHealthSlot), carHealthDraw);
    } else {
      blankSpeedometer(game);  // the speedometer's slot is written again at once
    }
  }
  game.write(gameAddrs.at(kSpeedoSlot), speedoDraw);
}

// X, Y and Z of the player, then his interior, one line each.
void drawCoordinates(const GameMemory& game) {
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr, 0);
  const Addr matrix = game.read(ped + entity::matrix, Addr{0});
  const Vec3 pos = game.read(matrix + matrix::pos, Vec3{0, 0, 0});
  const std::int32_t lines[] = {overlayNumber(pos.x), overlayNumber(pos.y), overlayNumber(pos.z),
                                game.read(ped + entity::interior, 0)};
  for (std::size_t i = 0; i < kCoordsSlots.size(); ++i) {
    coordsDraw.number = lines[i];
    coordsDraw.y = coordsY + kCoordsLineStep * static_cast<float>(i);
    game.write(gameAddrs.at(kCoordsSlots[i]), coordsDraw);
  }
}

}  // namespace

std::int32_t overlayNumber(float value) {
  if (std::isnan(value)) return 0;
  const double v = value;
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);  // halves to even
  if (r >= 2147483648.0) return INT32_MAX;
  if (r < -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(r);
}

void colorByHealth(TTextDraw& draw, std::int32_t health) {
  if (health > kHealthGreen) {
    draw.red = 0, draw.green = 255, draw.blue = 0, draw.alpha = 255;
  } else if (health < kHealthRed) {
    draw.red = 255, draw.green = 0, draw.blue = 0, draw.alpha = 255;
  } else {
    const auto t = static_cast<std::uint8_t>((health - kHealthRed) / 3);  // 0..250
    draw.red = static_cast<std::uint8_t>(255 - t);
    draw.green = t;
  }
}

void OverlayTick(Tmainfrm& main) {
  if (!findGameWindow(ByTitle::No)) {
    endOverlays();
    main.Timer9.setEnabled(false);
    return;
  }
  if (plat::desktop().foregroundWindow() != gameHwnd) return;  // the slots keep what they show
  EnableDebugPrivilege(true);
  if (speedoOn && speedoProc) drawSpeedometer(speedoProc);
  if (coordsOn && coordsProc) drawCoordinates(coordsProc);
}

// --- The rows that move the overlays --------------------------------------------------------------

namespace {

struct Bounds {
  float low, high;
};

// Half the mouse's count, not rounded; the low bound tested first.
void moveBy(float& at, std::int32_t count, Bounds bounds) {
  float moved = static_cast<float>(at + count / 2.0);
  if (moved < bounds.low)
    moved = bounds.low;
  else if (moved > bounds.high)
    moved = bounds.high;
  at = moved;
}

bool playerInVehicle() {
  EnableDebugPrivilege(true);
  const GameHandle game = openGame();
  return game.read<Addr>(gameAddrs.playerVehAddr, 0) != 0;
}

}  // namespace

void moveSpeedometer(std::int32_t lX, std::int32_t lY) {
  if (!speedoOn || (!footSpeed && !playerInVehicle())) return;
  moveBy(speedoDraw.x, lX, {30, 610});
  moveBy(speedoDraw.y, lY, {2, 430});
}

void moveCarHealth(std::int32_t lX, std::int32_t lY) {
  if (!speedoOn || !playerInVehicle()) return;
  moveBy(carHealthDraw.x, lX, {25, 610});
  moveBy(carHealthDraw.y, lY, {2, 435});
}

void moveCoordinates(std::int32_t lX, std::int32_t lY) {
  if (!coordsOn) return;
  moveBy(coordsDraw.x, lX, {25, 610});
  moveBy(coordsY, lY, {2, 405});
}

}  // namespace quarnel
