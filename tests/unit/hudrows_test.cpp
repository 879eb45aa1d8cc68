// The HUD rows: the thirteen elements moved by the mouse with their operands redirected to the
// trainer's variables, the rows that restore positions and colours or apply the panel's, and
// the mouse read that fails. Checked against a transcription of the elements made by hand.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "dispatcher/hud/hudlayout.h"
#include "dispatcher_fixture.h"
#include "info/info.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

using namespace dik;

// --- The elements, transcribed ------------------------------------------------------------------

struct ElementSpec {
  const char* name;
  std::uint16_t slot;
  const char* xKey;  // nullptr: the element has no X
  const char* yKey;
  int xVar, yVar;
  std::vector<Addr> xSites, ySites;  // version 1.0
  float defX, defY;
  float xLow, xHigh, yLow, yHigh;
  bool zeroX, zeroY;  // 0 counts as not set
  int xDir, yDir;     // the halved mouse count added (+1) or taken away (-1)
};

const std::vector<ElementSpec> kSpecs = {
    {"radar", 318, "RadarX", "RadarY", 0, 1,
     {0x5834D4, 0x58A79B, 0x58A836, 0x58A8E9, 0x58A98A, 0x58A469},
     {0x583500, 0x58A7C7, 0x58A868, 0x58A913, 0x58A9C7, 0x58A499},
     40, 104, 6, 539, 83, 442, true, true, +1, -1},
    {"health bar", 320, "HealthBarX", "HealthBarY", 2, 3, {0x58EE87}, {0x58EE68},
     141, 77, 111, 639, 1, 439, true, true, -1, +1},
    {"armour bar", 321, "ArmorBarX", "ArmorBarY", 4, 5, {0x58EF59}, {0x58EF3A},
     94, 48, 63, 640, 1, 439, true, true, -1, +1},
    {"clock", 322, "ClockX", "ClockY", 6, 7, {0x58EC16}, {0x58EC04},
     32, 22, 1, 576, 4, 426, true, true, -1, +1},
    {"weapon icon", 323, "WeaponIconX", "WeaponIconY", 8, 9, {0x58F927, 0x58FA02}, {0x58F913},
     32, 20, -65, 530, 1, 393, false, true, -1, +1},
    {"stars", 324, "StarsX", "StarsY", 10, 11, {0x58DD0F}, {0x58DFB3, 0x58DDFC},
     29, 114, 1, 525, 3, 425, true, true, -1, +1},
    {"money", 325, "MoneyX", "MoneyY", 12, 13, {0x58F5FC}, {0x58F5DC},
     32, 89, 1, 516, 3, 426, true, true, -1, +1},
    {"height indicator", 326, "HeightIndicatorX", "HeightIndicatorY", 14, 15,
     {0x58A5E2, 0x58A6E6}, {0x58A60E, 0x58A71E}, 40, 104, 27, 641, 79, 446, true, true, +1, -1},
    {"street name", 327, nullptr, "StreetNameY", -1, 16, {}, {0x58AE2E},
     0, 104, 0, 0, 82, 487, false, true, 0, -1},
    {"vehicle name", 328, "VehicleNameX", "VehicleNameY", 17, 18, {0x58B149}, {0x58B135},
     40, 104, 1, 375, 28, 444, true, true, -1, -1},
    {"message", 329, nullptr, "MessageY", -1, 19, {}, {0x58BBCB},
     0, 28, 0, 0, 1, 424, false, true, 0, +1},
    {"oxygen bar", 330, "OxigenBarX", "OxigenBarY", 20, 21, {0x58F11F}, {0x58F100},
     94, 62, 63, 640, 1, 439, true, true, -1, +1},
};
// The radio station: X an integer, its default the screen width, its range 442..2W-442.
constexpr std::uint16_t kRadioSlot = 347;
constexpr Addr kRadioXSite = 0x4E9FC6, kRadioYSite = 0x4E9FD8;
constexpr int kRadioXVar = 23, kRadioYVar = 24;
// The weapon icon's second Y: its own variable and operand, the icon's Y + 23.
constexpr Addr kWeaponPlusYSite = 0x58F9E6;
constexpr int kWeaponPlusYVar = 22;

// Where the variables lie: spare bytes behind the move-on-target routine.
Addr varAt(bool v101, int var) { return (v101 ? 0x8577A4 : 0x8575AC) + 4 * var; }
// HUD operands move by 0x7D0 in 1.01, the radio station's by 0x450.
Addr hudSite(bool v101, Addr site) { return v101 ? site + 0x7D0 : site; }
Addr radioSite(bool v101, Addr site) { return v101 ? site + 0x450 : site; }
Addr screenWidthAt(bool v101) { return v101 ? 0xC17044 + 0x27C0 : 0xC17044; }

class HudRows : public DispatcherTest {
 protected:
  void press(std::uint16_t slot) {
    bind(slot, makeHotkey(F7, F7));
    pressSlot(slot);
  }

  // The redirects of an element as the transcription has them, then the writes of its values.
  Log redirects(const ElementSpec& e, bool v101) {
    Log lines;
    for (Addr site : e.xSites) lines.push_back(W(hudSite(v101, site), varAt(v101, e.xVar)));
    for (Addr site : e.ySites) lines.push_back(W(hudSite(v101, site), varAt(v101, e.yVar)));
    if (e.slot == 323)
      lines.push_back(W(hudSite(v101, kWeaponPlusYSite), varAt(v101, kWeaponPlusYVar)));
    return lines;
  }
  // Two values side by side, as one write.
  template <class X>
  static std::string pairWrite(Addr at, X x, float y) {
    Bytes bytes(8);
    std::memcpy(bytes.data(), &x, 4);
    std::memcpy(bytes.data() + 4, &y, 4);
    return W(at, bytes);
  }
  Log valueWrites(const ElementSpec& e, bool v101, float x, float y) {
    Log lines;
    // An element's X and Y are one block: they go in as one write of 8 bytes.
    if (e.xKey)
      lines.push_back(pairWrite(varAt(v101, e.xVar), x, y));
    else
      lines.push_back(W(varAt(v101, e.yVar), y));
    if (e.slot == 323) lines.push_back(W(varAt(v101, kWeaponPlusYVar), y + 23.0f));
    return lines;
  }
  Log radioWrites(bool v101, std::int32_t x, float y) {
    return {W(radioSite(v101, kRadioXSite), varAt(v101, kRadioXVar)),
            W(radioSite(v101, kRadioYSite), varAt(v101, kRadioYVar)),
            pairWrite(varAt(v101, kRadioXVar), x, y)};
  }
  Log framed(const Log& inner) {
    Log lines{openLine()};
    lines.insert(lines.end(), inner.begin(), inner.end());
    lines.push_back(closeLine());
    return lines;
  }
};

// --- The move rows ------------------------------------------------------------------------------

// What the row does with a start value and one tick's mouse counts, by the transcription:
// 0 that counts as unset becomes the default, the halved count (toward zero) moves it in the
// element's direction, the range holds it.
float expected(float start, bool zeroUnset, float def, int dir, std::int32_t count, float low,
               float high) {
  float v = (zeroUnset && start == 0) ? def : start;
  v += static_cast<float>(dir * (count / 2));
  return v < low ? low : v > high ? high : v;
}

TEST_F(HudRows, EveryElementMovesByTheHalvedCountsWithinItsRangeInBothVersions) {
  struct Case {
    const char* what;
    bool fromZero;  // start at 0 in both coordinates, else in the middle of the ranges
    float offX, offY;  // added to the middle
    std::int32_t lX, lY;
  };
  const Case cases[] = {
      {"never moved, no mouse: the defaults", true, 0, 0, 0, 0},
      {"never moved: the defaults and the tick's movement", true, 0, 0, 9, -7},
      {"three and minus five", false, 0, 0, 3, -5},
      {"counts of one move nothing", false, 0, 0, 1, -1},
      {"counts of two move by one", false, 0, 0, -2, 2},
      {"far right and down", false, 0, 0, 1000000, 1000000},
      {"far left and up", false, 0, 0, -1000000, -1000000},
      {"a place below the range comes back into it", false, -5000, -5000, 0, 0},
      {"a place above the range comes back into it", false, 5000, 5000, 0, 0},
  };
  for (const bool v101 : {false, true}) {
    startGame(v101);
    for (const ElementSpec& e : kSpecs) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << e.name << ": " << c.what << (v101 ? " (1.01)" : ""));
        const float midX = e.xKey ? std::round((e.xLow + e.xHigh) / 2) + c.offX : 0;
        const float midY = std::round((e.yLow + e.yHigh) / 2) + c.offY;
        const float startX = c.fromZero ? 0 : midX, startY = c.fromZero ? 0 : midY;
        if (e.xKey) poke(varAt(v101, e.xVar), startX);
        poke(varAt(v101, e.yVar), startY);
        log();
        moveOnce(e.slot, c.lX, c.lY);
        const float x = e.xKey ? expected(startX, e.zeroX, e.defX, e.xDir, c.lX, e.xLow, e.xHigh)
                               : 0.0f;
        const float y = expected(startY, e.zeroY, e.defY, e.yDir, c.lY, e.yLow, e.yHigh);
        Log inner = redirects(e, v101);
        const Log values = valueWrites(e, v101, x, y);
        inner.insert(inner.end(), values.begin(), values.end());
        EXPECT_EQ(log(), framed(inner));
        if (e.xKey) {
          EXPECT_EQ(peek<float>(varAt(v101, e.xVar)), x);
        }
        EXPECT_EQ(peek<float>(varAt(v101, e.yVar)), y);
        for (Addr site : e.ySites) EXPECT_EQ(peek<Addr>(hudSite(v101, site)), varAt(v101, e.yVar));
      }
    }
  }
}

// The examples by name: the radar's first tick, the weapon icon's X below 0 and its second Y.
TEST_F(HudRows, NamedExamplesOfTheMoveRows) {
  moveOnce(318, 10, 6);  // a radar never moved: 40 + dx, 104 - dy
  EXPECT_EQ(peek<float>(varAt(false, 0)), 45.0f);
  EXPECT_EQ(peek<float>(varAt(false, 1)), 101.0f);
  moveOnce(318, -100000, 0);  // far left stops at 6
  EXPECT_EQ(peek<float>(varAt(false, 0)), 6.0f);
  // Right raises the radar's X and lowers the health bar's; down lowers the radar's Y and
  // raises the health bar's.
  moveOnce(320, 20, 20);
  EXPECT_EQ(peek<float>(varAt(false, 2)), 131.0f);
  EXPECT_EQ(peek<float>(varAt(false, 3)), 87.0f);
  moveOnce(323, 200, 0);  // the weapon icon: X 32 - 100 stops at -65
  EXPECT_EQ(peek<float>(varAt(false, 8)), -65.0f);
  EXPECT_EQ(peek<float>(varAt(false, 22)), 43.0f);
  moveOnce(323, 0, 30);
  EXPECT_EQ(peek<float>(varAt(false, 9)), 35.0f);
  EXPECT_EQ(peek<float>(varAt(false, 22)), 58.0f);
  // Held without moving the mouse: redirected, left where it is.
  poke(varAt(false, 12), 300.5f);
  poke(varAt(false, 13), 0.0f);
  moveOnce(325, 0, 0);
  EXPECT_EQ(peek<float>(varAt(false, 12)), 300.5f);
  EXPECT_EQ(peek<float>(varAt(false, 13)), 89.0f);
  EXPECT_EQ(peek<Addr>(0x58F5FC), varAt(false, 12));
}

TEST_F(HudRows, TheRadioStationMovesByTheWholeCountWithinTheScreenWidth) {
  struct Case {
    const char* what;
    std::int32_t width, startX;
    float startY;
    std::int32_t lX, lY, x;
    float y;
  };
  const Case cases[] = {
      {"never moved: the screen width and 22", 800, 0, 0, 0, 0, 800, 22},
      {"a count of one moves X, not Y", 800, 1000, 100, 1, 1, 1001, 100},
      {"minus three and five", 800, 1000, 100, -3, 5, 997, 102},
      {"far right: 2W - 442", 800, 1000, 100, 1000000, 0, 1158, 100},
      {"far left and up: 442 and 1", 800, 1000, 100, -1000000, -1000000, 442, 1},
      {"Y above its range", 800, 1000, 500, 0, 0, 1000, 432},
      {"no overflow past 32 bits", 800, INT32_MAX, 22, INT32_MAX, 0, 1158, 22},
      // 2W - 442 below 442: above it first, only otherwise below 442.
      {"a narrow screen: above 2W - 442", 300, 400, 22, 0, 0, 158, 22},
      {"a narrow screen: otherwise below 442", 300, 100, 22, 0, 0, 442, 22},
      {"a wide screen", 1920, 3000, 22, 0, 0, 3000, 22},
  };
  for (const bool v101 : {false, true}) {
    startGame(v101);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (v101 ? " (1.01)" : ""));
      poke(screenWidthAt(v101), c.width);
      poke(varAt(v101, kRadioXVar), c.startX);
      poke(varAt(v101, kRadioYVar), c.startY);
      log();
      moveOnce(kRadioSlot, c.lX, c.lY);
      EXPECT_EQ(log(), framed(radioWrites(v101, c.x, c.y)));
    }
  }
}

// A mouse read that fails reports no movement: the tick before it is not applied again.
class FailingMouse : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  std::int32_t readMouse(plat::MouseState& s) override {
    if (fail) return plat::kDiErrInputLost;  // the buffer as it was
    return PlatformDecorator::readMouse(s);
  }
  bool fail = false;
};

TEST_F(HudRows, AFailedMouseReadMovesNothing) {
  FailingMouse mouse(*sim_);
  bind(318, makeHotkey(F6, F6));
  down({F6});
  sim_->moveMouse(10, 0, 0);
  wait(15);
  EXPECT_EQ(peek<float>(varAt(false, 0)), 45.0f);
  mouse.fail = true;
  wait(15);
  EXPECT_EQ(peek<float>(varAt(false, 0)), 45.0f);  // not 50
  mouse.fail = false;
  sim_->moveMouse(4, 0, 0);
  wait(15);
  EXPECT_EQ(peek<float>(varAt(false, 0)), 47.0f);
  wait(15);  // read, nothing moved since
  EXPECT_EQ(peek<float>(varAt(false, 0)), 47.0f);
  up({F6});
  wait(30);
}

// --- Defaults and colours -----------------------------------------------------------------------

// Every element redirected and at its default, in table order: 39 operands in each version.
TEST_F(HudRows, PositionsByDefaultRedirectEveryOperandOfTheTable) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    poke(screenWidthAt(v101), std::int32_t{1024});
    log();
    press(338);
    Log inner;
    std::size_t operands = 0;
    for (const ElementSpec& e : kSpecs) {
      const Log r = redirects(e, v101), values = valueWrites(e, v101, e.defX, e.defY);
      operands += r.size();
      inner.insert(inner.end(), r.begin(), r.end());
      inner.insert(inner.end(), values.begin(), values.end());
    }
    const Log radio = radioWrites(v101, 1024, 22.0f);
    inner.insert(inner.end(), radio.begin(), radio.end());
    operands += 2;
    EXPECT_EQ(operands, 39u);
    Log expectedLog = framed(inner);
    const Log message = shown("Position of All Elements by Default");
    expectedLog.insert(expectedLog.end() - 1, message.begin(), message.end());
    EXPECT_EQ(log(), expectedLog);
  }
}

struct ColorSpec {
  const char* key;
  Addr entry;  // 1.0; 1.01 + 0x2680
  std::uint32_t game;
};
const ColorSpec kColorSpecs[] = {
    {"StarsColor", 0xBAB244, 0xFF106290},
    {"HealthBarColor", 0xBAB22C, 0xFF1D19B4},
    {"AllWhiteTextColor", 0xBAB23C, 0xFFE1E1E1},
    {"MoneyAndCarNameColor", 0xBAB230, 0xFF2C6836},
    {"StreetNameColor", 0xBAB238, 0xFFF1CBAC},
};
Addr colorAt(bool v101, const ColorSpec& c) { return v101 ? c.entry + 0x2680 : c.entry; }

TEST_F(HudRows, ColoursByDefaultAreTheGamesOwnInBothVersions) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    for (const ColorSpec& c : kColorSpecs) {
      EXPECT_EQ(peek<std::uint32_t>(colorAt(v101, c)), c.game) << "a new game";
      poke(colorAt(v101, c), std::uint32_t{0x01020304});
    }
    log();
    press(339);
    Log expectedLog{openLine()};
    for (const ColorSpec& c : kColorSpecs) expectedLog.push_back(W(colorAt(v101, c), c.game));
    const Log message = shown("Color of All Elements by Default");
    expectedLog.insert(expectedLog.end(), message.begin(), message.end());
    expectedLog.push_back(closeLine());
    EXPECT_EQ(log(), expectedLog);
  }
}

TEST_F(HudRows, SelectedColoursTakeTheSwatchesAndTheTwoOpacities) {
  struct Swatch {
    ui::Shape* shape;
    std::uint32_t color;  // 0x00BBGGRR
  };
  const Swatch swatches[] = {{infofrm->starsShape, 0x102030},
                             {infofrm->healthShape, 0x405060},
                             {infofrm->wtextShape, 0x708090},
                             {infofrm->moneyShape, 0xA0B0C0},
                             {infofrm->streetShape, 0xD0E0F0}};
  for (const Swatch& s : swatches) s.shape->setBrushColor(s.color);
  const std::uint8_t alphas[][5] = {{255, 0, 100, 255, 255}, {255, 255, 0, 255, 255}};
  for (const bool v101 : {false, true}) {
    startGame(v101);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(testing::Message() << "round " << round << (v101 ? " (1.01)" : ""));
      infofrm->alpSpin->setValue(alphas[round][1]);
      infofrm->wtextSpin->setValue(alphas[round][2]);
      log();
      press(195);
      Log expectedLog{openLine()};
      for (std::size_t i = 0; i < 5; ++i) {
        const std::uint32_t rgb = swatches[i].color;
        const Addr at = colorAt(v101, kColorSpecs[i]);
        expectedLog.push_back(W(at, Bytes{static_cast<std::uint8_t>(rgb),
                                          static_cast<std::uint8_t>(rgb >> 8),
                                          static_cast<std::uint8_t>(rgb >> 16)}));
        expectedLog.push_back(W(at + 3, Bytes{alphas[round][i]}));
      }
      const Log message = shown("Apply Selected Colors");
      expectedLog.insert(expectedLog.end(), message.begin(), message.end());
      expectedLog.push_back(closeLine());
      EXPECT_EQ(log(), expectedLog);
    }
  }
}

// The rows act on the game only while it is in front, as every row of the chain.
TEST_F(HudRows, NothingWithTheGameInTheBack) {
  sim_->setGameForeground(false);
  log();
  moveOnce(318, 10, 10);
  press(338);
  press(332);
  EXPECT_EQ(log(), Log{});
  EXPECT_EQ(peek<float>(varAt(false, 0)), 0.0f);
}

}  // namespace
}  // namespace quarnel::test
