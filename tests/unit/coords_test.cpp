// The teleport write, the decimal-separator normaliser and the saved coordinates on the
// simulated game: the exact writes of each kind of teleport, the refusals, bad number texts,
// and points stored under one decimal separator and loaded under the other.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "info/settings.h"
#include "main/coords.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "platform/sim/gameimage.h"
#include "tools/teleporter/teleporter.h"
#include "ui/convert.h"
#include "ui/inifile.h"
#include "mainfrm_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;

// The seeded addresses of the simulated game's player ped, his matrix, his vehicle and its matrix.
// The expected writes below are offsets from these, so they must match what the simulator seeds at
// startGame.
constexpr Addr kPed = plat::kSeedPed;
constexpr Addr kPedMatrix = plat::kSeedPedMatrix;
constexpr Addr kCar = plat::kSeedVehicle;
constexpr Addr kCarMatrix = plat::kSeedVehicleMatrix;
constexpr Addr kAimed = 0x01382000;  // a human the player aims at, built by the tests
// aimAtHuman points kAimed's matrix field here and places this matrix at (10, 20, 30).
constexpr Addr kAimedMatrix = 0x01382800;

// The 1.0 addresses the teleport writes besides the objects.
constexpr Addr kCamHeading = 0xB6F258;
// A byte the tests set to 1 to make the player fly. WriteCoord then also writes the new height to
// kFlyZ, right after the position.
constexpr Addr kFlyFlag = 0x85745E;
// Receives the same raised z as the position, e.g. 10.2f for the text "10".
constexpr Addr kFlyZ = 0x857454;

// memcpy rather than a pointer cast turns the exact bit pattern into a float without breaking
// aliasing rules. The expected writes compare bytes, so a single bit matters.
float bitsToFloat(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
// -pi/2 and -pi as the on-foot heading and the camera come out of the program's
// degrees-per-radian constant 57.29578 (-1.5707963 and -3.1415925 when printed).
const float kMinusQuarter = bitsToFloat(0xBFC90FDA);
// Differs from kMinusQuarter only in the sign bit; it is the heading written for 270 degrees.
const float kPlusQuarter = bitsToFloat(0x3FC90FDA);
// The camera heading for 90 degrees (-pi/2 less a quarter turn) and also the ped heading for 180
// degrees.
const float kMinusHalf = bitsToFloat(0xC0490FDA);

// The camera looks the way the ped faces: a quarter turn less than his heading.
float camFor(float heading) {
  // Subtracting in double and rounding once gives the bits the teleport writes. For example,
  // camFor(kPlusQuarter) is about -7.55e-8, not 0, because kPlusQuarter sits one bit below the
  // float nearest pi/2.
  return static_cast<float>(static_cast<double>(heading) - 1.5707963267948966);
}

// Four bytes in the host's order. With two overloads, a literal's type picks the encoding: W(a, 0)
// writes an int32 and W(a, 0.0f) a float, the same zero bytes, but 5 and 5.0f differ.
void appendBytes(std::vector<std::uint8_t>& out, float value) {
  std::uint8_t b[4];
  std::memcpy(b, &value, 4);
  out.insert(out.end(), b, b + 4);
}
// Unsuffixed integer literals such as an interior of 7 land here.
void appendBytes(std::vector<std::uint8_t>& out, std::int32_t value) {
  std::uint8_t b[4];
  std::memcpy(b, &value, 4);
  out.insert(out.end(), b, b + 4);
}

// "write 0xADDRESS BYTES" of the values in order (floats and 32-bit integers).
template <class... T>
std::string W(Addr address, T... values) {
  // The fold appends every value in argument order into one buffer. So W(p, 100.0f, 200.0f, z) is
  // a single 12-byte write line, matching a position written in one call.
  std::vector<std::uint8_t> bytes;
  (appendBytes(bytes, values), ...);
  return "write " + sim::hex8(address) + " " + sim::hexBytes(bytes.data(), bytes.size());
}
std::string zeros(Addr address, int n) {
  // n zero bytes as one write line; the car cases clear two 8-byte pairs of the matrix this way.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n), 0);
  return "write " + sim::hex8(address) + " " + sim::hexBytes(bytes.data(), bytes.size());
}

// The interior writes that end every teleport of the player (not of an aimed human).
Log playerInterior(std::int32_t interior) {
  // Four int32 writes of the interior: the ped's own field first, then three fixed addresses. Only
  // interior 0 adds a fifth write, a zero at 0xB7C484, so playerInterior(5) yields four lines and
  // playerInterior(0) five.
  Log out{W(kPed + entity::interior, interior), W(0x8E3EF8, interior), W(0x965554, interior),
          W(0xB72914, interior)};
  if (interior == 0) out.push_back(W(0xB7C484, 0));
  return out;
}

Log concat(std::initializer_list<Log> parts) {
  // Joins the parts in order; order matters because expected and actual logs are compared line by
  // line.
  Log out;
  for (const Log& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Starts the simulated game before every test and drains its log, so each test's log holds only
// what its own actions produced.
class CoordsTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    sim_->startGame(false, false);
    // Discards the lines produced while the game started.
    sim_->takeLog();
  }

 public:
  template <class T>
  void poke(Addr address, T value) {
    // T fixes the width written, which is why the ped state is poked as uint8_t and pointers as
    // Addr.
    sim_->game()->memory->poke(address, &value, sizeof value);
  }
  template <class T>
  T peek(Addr address) {
    // Zero-initialised, so the result is zero unless the read fills it.
    T value{};
    sim_->game()->memory->read(address, &value, sizeof value);
    return value;
  }
  struct Pos {
    float x, y, z;
  };
  Pos posAt(Addr mat) {
    // The three floats at the matrix's position offsets, used to check where a load put someone.
    return {peek<float>(mat + matrix::posX), peek<float>(mat + matrix::posY),
            peek<float>(mat + matrix::posZ)};
  }
  void placeAt(Addr mat, float x, float y, float z) {
    poke(mat + matrix::posX, x);
    poke(mat + matrix::posY, y);
    poke(mat + matrix::posZ, z);
  }

  void enterCar(std::uint16_t model) {
    // Puts the player in kCar: his state byte, his vehicle pointer, and the car's model. The model
    // decides which copies WriteCoord writes: 522 takes the bike copies in the cases below, 411
    // the car ones.
    poke<std::uint8_t>(kPed + ped::state, ped::stateInVehicle);
    poke(kPed + ped::vehicle, kCar);
    poke(kCar + entity::model, model);
  }
  void aimAtHuman() {
    // Gives kAimed a matrix at (10, 20, 30) and a state byte of 1, then makes the player aim at
    // him. Without the last poke, aimed teleports and stores find nobody.
    poke(kAimed + entity::matrix, kAimedMatrix);
    poke<std::uint8_t>(kAimed + ped::state, 1);
    placeAt(kAimedMatrix, 10, 20, 30);
    poke(kPed + ped::aimedPed, kAimed);
  }

  std::string helpText() {
    // The read is one byte short of the zero-filled buffer, so the text stays terminated even if
    // all 63 bytes are non-zero. The address moves with the game version's offset.
    char buf[64] = {};
    sim_->game()->memory->read(0xBAA7A0 + gameAddrs.verOfs0, buf, sizeof buf - 1);
    return buf;
  }
  std::string coordsFile() { return plat::files().readFile(coordsFileName()).value_or("<none>"); }
  void putCoordsFile(const std::string& text) {
    // A failed ASSERT in a helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(plat::files().writeFile(coordsFileName(), text));
  }

  static Log writesOf(const Log& log) {
    // Keeps only lines that begin "write " including the space. This drops opens, closes, message
    // boxes and also "write-failed" lines.
    Log out;
    for (const auto& line : log)
      if (line.rfind("write ", 0) == 0) out.push_back(line);
    return out;
  }
  static bool touches(const Log& log, Addr address) {
    // True only for a write that starts at the address; a longer write covering it from a lower
    // address does not count.
    const std::string prefix = "write " + sim::hex8(address);
    for (const auto& line : log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// --- GetNumber ---------------------------------------------------------------------------------

struct NumberCase {
  char separator;
  const char* text;
  const char* normalised;
};

TEST_F(CoordsTest, GetNumberReplacesTheFirstPointElseTheFirstCommaByTheUsersSeparator) {
  // A point is replaced if there is one, else the first comma. So ',' on "1,234.5" gives
  // "1,234,5", ',' on "1.2.3" gives "1,2.3", and '.' on "a,b,c" gives "a.b,c". Texts already in
  // the user's form come back unchanged, and so does the empty text.
  const NumberCase cases[] = {
      {'.', "12,5", "12.5"},       {',', "12.5", "12,5"},    {'.', "12.5", "12.5"},
      {',', "12,5", "12,5"},       {'.', "", ""},            {',', "-1", "-1"},
      {',', "1,234.5", "1,234,5"},  // the point goes first; the comma stays
      {'.', "1,234.5", "1,234.5"},  {'.', "1.2.3", "1.2.3"}, {',', "1.2.3", "1,2.3"},
      {'.', "a,b,c", "a.b,c"},      {',', " 7.5 ", " 7,5 "},
  };
  for (const auto& c : cases) {
    // The separator changes before each call, and the same text then normalises differently, so
    // GetNumber reads it at call time.
    sim_->setDecimalSeparator(c.separator);
    EXPECT_EQ(ui::GetNumber(c.text), c.normalised) << c.separator << " " << c.text;
    // The teleporter's own name for it does the same.
    EXPECT_EQ(Ttelfrm::GetNumber(c.text), c.normalised) << c.separator << " " << c.text;
  }
}

TEST_F(CoordsTest, NormalisedTextsConvertUnderEitherSeparatorButPartialNumbersFail) {
  for (char separator : {'.', ','}) {
    sim_->setDecimalSeparator(separator);
    // Whatever the separator, GetNumber puts both spellings into the user's form, so StrToFloat
    // reads 12.5 from each.
    EXPECT_EQ(ui::StrToFloat(ui::GetNumber("12,5")), 12.5);
    EXPECT_EQ(ui::StrToFloat(ui::GetNumber("12.5")), 12.5);
    // "1,234.5" comes out as "1,234,5" or unchanged, and neither is a whole number under the
    // separator set. So the conversion throws rather than stopping at the first comma.
    EXPECT_THROW(ui::StrToFloat(ui::GetNumber("1,234.5")), ui::LibraryError) << separator;
  }
}

// --- WriteCoord: the exact writes ----------------------------------------------------------------

struct TeleportCase {
  // Also the instance's name in the test output, so each must be a unique identifier.
  const char* name;
  // May be null. It runs before the log is drained, so its pokes are not part of writes.
  std::function<void(CoordsTest&)> setup;
  // Texts as the user typed them; for the angle, "-1" or an empty text keeps the current heading.
  const char *x, *y, *z, *angle;
  std::int32_t interior;
  // True moves the human the player aims at instead of the player.
  bool aimed;
  Log writes;  // between the open and the close of the game
};

// gtest prints parameters through this overload; without it, a failure would dump the struct's raw
// bytes, std::function included.
void PrintTo(const TeleportCase& c, std::ostream* os) { *os << c.name; }

class TeleportTest : public CoordsTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(TeleportTest, WritesExactlyThis) {
  // Every teleport runs inside exactly one open and one close of the game process, with the case's
  // writes between them in order, and leaves no handle open.
  const TeleportCase& c = GetParam();
  if (c.setup) c.setup(*this);
  sim_->takeLog();
  mainfrm->WriteCoord(c.x, c.y, c.z, c.angle, c.interior, c.aimed);
  Log expected = concat({{"open 1234 0x1F0FFF"}, c.writes, {"close 1234"}});
  EXPECT_EQ(sim_->takeLog(), expected);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

std::vector<TeleportCase> teleportCases() {
  // Every z text arrives raised by 0.2, so "10" is written as 10.2f.
  const float z102 = 10.2f;
  Log carCopies, bikeCopies;
  // Five copies of the position at offsets inside the vehicle; a two-wheeler gets them at a
  // different five.
  for (Addr ofs : {0x6C0, 0x724, 0x750, 0x77C, 0x7A8}) carCopies.push_back(W(kCar + ofs, 100.0f, 200.0f, z102));
  for (Addr ofs : {0x5FC, 0x660, 0x68C, 0x6B8, 0x6E4}) bikeCopies.push_back(W(kCar + ofs, 100.0f, 200.0f, z102));
  // Three zero floats at kCar + 0x44, written on every car teleport, with or without an angle.
  const Log carAtRest = {W(kCar + 0x44, 0.0f, 0.0f, 0.0f)};
  // The heading is -angle/57.29578 up to 180 and (360-angle)/57.29578 above that: 90 gives -pi/2,
  // 270 gives +pi/2, 180 gives -pi and "-1.0" gives +1 degree. Only the text "-1" or an empty
  // angle keeps the heading. A coordinate worth -1 refuses, whether written "-1", "-1,0" or
  // "-1.0", but -1.2 goes through, raised to -1.0f. Car matrices take right and forward from the
  // angle: 0 gives (1,0),(0,1) and 90 gives (0,-1),(1,0). An empty writes list means open and
  // close only.
  return {
      {"OnFootFacingEast", nullptr, "100", "200", "10", "90", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102), W(kPed + 0x558, kMinusQuarter),
                W(kPed + 0x55C, kMinusQuarter), W(kCamHeading, kMinusHalf)},
               playerInterior(0)})},
      {"OnFootAngleOver180TurnsTheOtherWay", nullptr, "100", "200", "10", "270", 5, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102), W(kPed + 0x558, kPlusQuarter),
                W(kPed + 0x55C, kPlusQuarter), W(kCamHeading, camFor(kPlusQuarter))},
               playerInterior(5)})},
      {"OnFoot180Stays180", nullptr, "100", "200", "10", "180", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102), W(kPed + 0x558, kMinusHalf),
                W(kPed + 0x55C, kMinusHalf), W(kCamHeading, camFor(kMinusHalf))},
               playerInterior(0)})},
      {"OnFootAngleZeroHasNoNegativeZero", nullptr, "100", "200", "10", "0", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102), W(kPed + 0x558, 0.0f),
                W(kPed + 0x55C, 0.0f), W(kCamHeading, bitsToFloat(0xBFC90FDB))},
               playerInterior(0)})},
      {"OnFootCommaTextsAndMinusOneDegree", nullptr, "100,0", "200.0", "10", "-1.0", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102),
                W(kPed + 0x558, static_cast<float>(1.0 / 57.29578f)),
                W(kPed + 0x55C, static_cast<float>(1.0 / 57.29578f)),
                W(kCamHeading, camFor(static_cast<float>(1.0 / 57.29578f)))},
               playerInterior(0)})},
      {"OnFootNoAngleKeepsTheHeading", nullptr, "100", "200", "10", "-1", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102)}, playerInterior(0)})},
      {"OnFootEmptyAngleKeepsTheHeading", nullptr, "100", "200", "10", "", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102)}, playerInterior(0)})},
      {"MinusOnePointTwoIsNoRefusal", nullptr, "100", "200", "-1.2", "-1", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, -1.0f)}, playerInterior(0)})},
      {"FlyingPlayerKeepsTheNewHeight", [](CoordsTest& t) { t.poke<std::uint8_t>(kFlyFlag, 1); },
       "100", "200", "10", "-1", 0, false,
       concat({{W(kPedMatrix + 0x30, 100.0f, 200.0f, z102), W(kFlyZ, z102)}, playerInterior(0)})},
      {"CarFacingNorth", [](CoordsTest& t) { t.enterCar(411); }, "100", "200", "10", "0", 0,
       false,
       concat({{W(kCarMatrix + 0x30, 100.0f, 200.0f, z102), zeros(kCarMatrix + 0x08, 8),
                zeros(kCarMatrix + 0x18, 8), W(kCarMatrix + 0x00, 1.0f, 0.0f),
                W(kCarMatrix + 0x10, 0.0f, 1.0f), W(kCar + 0x2F, 0)},
               carAtRest, carCopies, playerInterior(0)})},
      {"CarFacingEast", [](CoordsTest& t) { t.enterCar(411); }, "100", "200", "10", "90", 7,
       false,
       concat({{W(kCarMatrix + 0x30, 100.0f, 200.0f, z102), zeros(kCarMatrix + 0x08, 8),
                zeros(kCarMatrix + 0x18, 8), W(kCarMatrix + 0x00, 0.0f, -1.0f),
                W(kCarMatrix + 0x10, 1.0f, 0.0f), W(kCar + 0x2F, 7)},
               carAtRest, carCopies, playerInterior(7)})},
      {"CarWithoutAngleKeepsItsRotation", [](CoordsTest& t) { t.enterCar(411); }, "100", "200",
       "10", "-1", 0, false,
       concat({{W(kCarMatrix + 0x30, 100.0f, 200.0f, z102), W(kCar + 0x2F, 0)}, carAtRest,
               carCopies, playerInterior(0)})},
      {"BikeGetsTheTwoWheelerCopies", [](CoordsTest& t) { t.enterCar(522); }, "100", "200", "10",
       "180", 0, false,
       concat({{W(kCarMatrix + 0x30, 100.0f, 200.0f, z102), zeros(kCarMatrix + 0x08, 8),
                zeros(kCarMatrix + 0x18, 8), W(kCarMatrix + 0x00, -1.0f, 0.0f),
                W(kCarMatrix + 0x10, 0.0f, -1.0f), W(kCar + 0x2F, 0)},
               carAtRest, bikeCopies, playerInterior(0)})},
      {"AimedHumanTurnsWithoutTheCamera", [](CoordsTest& t) { t.aimAtHuman(); }, "100", "200",
       "10", "90", 3, true,
       {W(kAimedMatrix + 0x30, 100.0f, 200.0f, z102), W(kAimed + 0x558, kMinusQuarter),
        W(kAimed + 0x55C, kMinusQuarter), W(kPed + 0x2F, 3)}},
      {"AimedHumanNotTheCarThePlayerSitsIn",
       [](CoordsTest& t) {
         // The player sits in kCar, yet with aimed set only the human's position and the interior
         // go in; none of the car's fields are written.
         t.enterCar(411);
         t.aimAtHuman();
       },
       "100", "200", "10", "-1", 0, true,
       {W(kAimedMatrix + 0x30, 100.0f, 200.0f, z102), W(kPed + 0x2F, 0)}},
      {"AimingAtNobodyWritesNothing", nullptr, "100", "200", "10", "90", 0, true, {}},
      {"MinusOneXRefuses", nullptr, "-1", "200", "10", "90", 0, false, {}},
      {"MinusOneYWithCommaRefuses", nullptr, "100", "-1,0", "10", "90", 0, false, {}},
      {"MinusOneZRefusesInACar", [](CoordsTest& t) { t.enterCar(411); }, "100", "200", "-1.0",
       "90", 0, false, {}},
  };
}

// Names each instance after its case, e.g. Cases/TeleportTest.WritesExactlyThis/CarFacingEast.
INSTANTIATE_TEST_SUITE_P(Cases, TeleportTest, ::testing::ValuesIn(teleportCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoordsTest, TeleportWithoutTheGameWindowOfTheChosenTitleDoesNothing) {
  // With no game running, the teleport does not even open a process, so the log stays empty.
  sim_->stopGame();
  mainfrm->WriteCoord("1", "2", "3", "0", 0, false);
  EXPECT_EQ(sim_->takeLog(), Log{});

  sampMode = true;  // the SA-MP title is wanted; a single-player window does not count
  ChangeVersion(false);
  // This starts a single-player game window, which the SA-MP title lookup does not match.
  sim_->startGame(false, false);
  sim_->takeLog();
  mainfrm->WriteCoord("1", "2", "3", "0", 0, false);
  EXPECT_EQ(sim_->takeLog(), Log{});
}

TEST_F(CoordsTest, TeleportInSampModeEnablesTheDebugPrivilegeFirst) {
  sampMode = true;
  ChangeVersion(false);
  sim_->startGame(false, true);
  sim_->takeLog();
  // The "-1" angle limits the teleport to the position and interior writes; only the order of the
  // log is checked here.
  mainfrm->WriteCoord("1", "2", "3", "-1", 0, false);
  Log log = sim_->takeLog();
  ASSERT_GE(log.size(), 2u);
  // The debug privilege is requested before the game is opened.
  EXPECT_EQ(log[0], "privilege debug");
  EXPECT_EQ(log[1].rfind("open ", 0), 0u);
  EXPECT_EQ(log.back().rfind("close ", 0), 0u);
}

TEST_F(CoordsTest, TeleportOnVersion101AddsTheOffsetToTheInteriorAddresses) {
  ChangeVersion(true);
  // On 1.01 the position and the ped's interior field stay at their usual places, while each fixed
  // interior address is shifted by verOfs0. Asserting that the offset is non-zero keeps the two
  // versions distinguishable.
  sim_->startGame(true, false);
  sim_->takeLog();
  mainfrm->WriteCoord("1", "2", "3", "-1", 0, false);
  const Addr ofs = gameAddrs.verOfs0;
  ASSERT_NE(ofs, 0);
  EXPECT_EQ(writesOf(sim_->takeLog()),
            (Log{W(kPedMatrix + 0x30, 1.0f, 2.0f, 3.2f), W(kPed + 0x2F, 0), W(0x8E3EF8 + ofs, 0),
                 W(0x965554 + ofs, 0), W(0xB72914 + ofs, 0), W(0xB7C484 + ofs, 0)}));
}

// --- WriteCoord: bad number texts -------------------------------------------------------------------

struct BadText {
  const char *x, *y, *z, *angle;
  const char* shown;  // the library's error box text
};

TEST_F(CoordsTest, BadNumberTextShowsTheErrorBoxWritesNothingAndLeavesNoHandle) {
  const BadText cases[] = {
      {"abc", "2", "3", "0", "'abc' is not a valid floating point value."},
      {"1", "2", "3", "north", "'north' is not a valid floating point value."},
      {"1", "2", "", "0", "'' is not a valid floating point value."},
      {"1,234.5", "2", "3", "0", "'1,234.5' is not a valid floating point value."},
      // Rounds beyond the largest Single: no number a coordinate holds.
      {"1", "1e39", "3", "0", "'1e39' is not a valid floating point value."},
      {"1", "3.4028235677973367e38", "3", "0",
       "'3.4028235677973367e38' is not a valid floating point value."},
      // An angle whose heading in radians no Single holds.
      {"1", "2", "3", "1e300", "Floating point overflow."},
  };
  for (const auto& c : cases) {
    enterCar(411);  // the longest path: vehicle fields and all
    sim_->takeLog();
    // runGuarded catches the library error and shows it as the "Quarnel" message box, which the
    // simulator logs together with its "ok" answer.
    ui::runGuarded([&] { mainfrm->WriteCoord(c.x, c.y, c.z, c.angle, 0, false); });
    // The process is opened and closed although a text fails, but nothing is written in between.
    // Even a bad angle after good coordinates stops the position write, so every number is
    // converted before any write.
    EXPECT_EQ(sim_->takeLog(),
              (Log{"open 1234 0x1F0FFF", "close 1234",
                   "msgbox \"Quarnel\" " + sim::quoted(c.shown) + " -> ok"}))
        << c.x << " " << c.y << " " << c.z << " " << c.angle;
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

// --- SaveLoadCoords -------------------------------------------------------------------------------

TEST_F(CoordsTest, StoredPointTakesTheExactNumberFormsOfTheUsersSeparator) {
  sim_->setDecimalSeparator(',');
  // Under ',' every number is written with a comma. 2495.2f is stored as 2495,19995117188, the
  // float's value to 15 significant digits, while 13.5 stays short. The store writes z as read,
  // without the 0.2 lift.
  placeAt(kPedMatrix, 2495.2f, -1687.5f, 13.5f);
  // -1.5707964 radians is stored as Angle=90.
  poke(kPed + ped::heading, -1.5707964f);
  poke<std::int32_t>(kPed + entity::interior, 0);
  mainfrm->SaveLoadCoords(3, false);
  EXPECT_EQ(coordsFile(),
            "[3]\r\nX=2495,19995117188\r\nY=-1687,5\r\nZ=13,5\r\nInt=0\r\nAngle=90\r\n");
  // The in-game text confirms the store.
  EXPECT_EQ(helpText(), "Coordinates Saved");
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(CoordsTest, StoredAngleWrapsToZeroUpTo360AndRoundsToThreeDecimals) {
  struct Case {
    float heading;
    const char* angle;
  } cases[] = {
      {0.0f, "0"},          {-0.0f, "0"},  // never "-0"
      {-1.5707964f, "90"},  {1.5707964f, "270"},
      {3.1415927f, "180"},  {-0.5f, "28.648"},
      {1.745e-6f, "0"},     // -0.0001 degrees: 359.9999 rounds to 360, which is 0
      {2e-5f, "359.999"},
  };
  // The angle is -heading*57.29578, wrapped into [0, 360) and rounded to three decimals. So -0.5
  // gives 28.648, 1.5707964 gives -90 and so 270, and 2e-5 gives -0.001146 and so 359.999.
  for (const auto& c : cases) {
    poke(kPed + ped::heading, c.heading);
    // Point 1 is overwritten on each round and read back through the ini reader.
    mainfrm->SaveLoadCoords(1, false);
    ui::IniFile file(coordsFileName());
    EXPECT_EQ(file.readString("1", "Angle", "?"), c.angle) << c.heading;
  }
}

TEST_F(CoordsTest, VehicleAngleComesFromItsMatrixAndRoundTrips) {
  enterCar(411);
  struct Case {
    float rx, ry, fx, fy;
    const char* angle;
  } cases[] = {
      {1, 0, 0, 1, "0"},
      {0, -1, 1, 0, "90"},
      {-1, 0, 0, -1, "180"},
      {0, 1, -1, 0, "270"},
  };
  // For a vehicle, the angle comes from its matrix, not the ped's heading, and each of these four
  // right/forward pairs gives a multiple of 90. Loading the point rebuilds both vectors from that
  // angle bit for bit.
  for (const auto& c : cases) {
    poke(kCarMatrix + matrix::right, c.rx);
    poke(kCarMatrix + matrix::right + 4, c.ry);
    poke(kCarMatrix + matrix::forward, c.fx);
    poke(kCarMatrix + matrix::forward + 4, c.fy);
    mainfrm->SaveLoadCoords(2, false);
    EXPECT_EQ(ui::IniFile(coordsFileName()).readString("2", "Angle", "?"), c.angle);
    // Turn the car away and load: its rotation comes back.
    poke(kCarMatrix + matrix::right, 0.6f);
    poke(kCarMatrix + matrix::forward, 0.8f);
    mainfrm->SaveLoadCoords(2, true);
    EXPECT_EQ(peek<float>(kCarMatrix + matrix::right), c.rx) << c.angle;
    EXPECT_EQ(peek<float>(kCarMatrix + matrix::right + 4), c.ry) << c.angle;
    EXPECT_EQ(peek<float>(kCarMatrix + matrix::forward), c.fx) << c.angle;
    EXPECT_EQ(peek<float>(kCarMatrix + matrix::forward + 4), c.fy) << c.angle;
  }
}

TEST_F(CoordsTest, PointStoredUnderOneSeparatorLoadsUnderTheOther) {
  for (char storeSep : {',', '.'}) {
    // Each round stores under one separator and loads under the other.
    const char loadSep = storeSep == ',' ? '.' : ',';
    sim_->setDecimalSeparator(storeSep);
    placeAt(kPedMatrix, 2495.2f, -1687.37f, 13.61f);
    poke(kPed + ped::heading, -1.5707964f);
    poke<std::int32_t>(kPed + entity::interior, 3);
    mainfrm->SaveLoadCoords(5, false);

    sim_->setDecimalSeparator(loadSep);
    // The ped is moved, turned and taken out of the interior first, so every checked value must
    // come from the load.
    placeAt(kPedMatrix, 0, 0, 0);
    poke(kPed + ped::heading, 0.0f);
    poke<std::int32_t>(kPed + entity::interior, 0);
    sim_->takeLog();
    mainfrm->SaveLoadCoords(5, true);
    Pos pos = posAt(kPedMatrix);
    EXPECT_EQ(pos.x, 2495.2f) << storeSep;
    EXPECT_EQ(pos.y, -1687.37f) << storeSep;
    // Only z is raised on load: by 0.2, added in double and rounded to float once.
    EXPECT_EQ(pos.z, static_cast<float>(13.61f + 0.2)) << "lifted by 0.2";
    // Angle=90 comes back through 57.29578 as kMinusQuarter, one bit away from the -1.5707964f
    // poked before the store.
    EXPECT_EQ(peek<float>(kPed + ped::heading), kMinusQuarter);
    EXPECT_EQ(peek<std::int32_t>(kPed + entity::interior), 3);
    EXPECT_EQ(sim_->openHandles(), 0u);
    // Storing again at once stores the raised height.
    mainfrm->SaveLoadCoords(5, false);
    // So each store-and-load cycle climbs another 0.2.
    EXPECT_EQ(static_cast<float>(
                  ui::StrToFloat(ui::IniFile(coordsFileName()).readString("5", "Z", "?"))),
              static_cast<float>(13.61f + 0.2));
  }
}

TEST_F(CoordsTest, StoringTwiceKeepsOneSectionAndTheAimedPointIsSeparate) {
  placeAt(kPedMatrix, 1, 2, 3);
  mainfrm->SaveLoadCoords(3, false);
  placeAt(kPedMatrix, 4, 5, 6);
  // The second store replaces the section in place; the file still has a single [3].
  mainfrm->SaveLoadCoords(3, false);
  EXPECT_EQ(coordsFile(), "[3]\r\nX=4\r\nY=5\r\nZ=6\r\nInt=0\r\nAngle=0\r\n");

  aimAtHuman();
  poke<std::int32_t>(kAimed + entity::interior, 2);
  poke(kAimed + ped::heading, -1.5707964f);
  // While aiming, the store goes to section "A3" after [3] and leaves [3] untouched. The aimed
  // human's interior and his heading, stored as 90, go with it.
  mainfrm->SaveLoadCoords(3, false);
  EXPECT_EQ(helpText(), "Aimed Human Coordinates Saved");
  EXPECT_EQ(coordsFile(),
            "[3]\r\nX=4\r\nY=5\r\nZ=6\r\nInt=0\r\nAngle=0\r\n"
            "[A3]\r\nX=10\r\nY=20\r\nZ=30\r\nInt=2\r\nAngle=90\r\n");
}

TEST_F(CoordsTest, AimedHumanInAVehicleIsStoredFromHisOwnMatrix) {
  aimAtHuman();
  poke<std::uint8_t>(kAimed + ped::state, ped::stateInVehicle);
  poke(kAimed + ped::vehicle, kCar);  // his vehicle's position is not what is stored
  // Only the x parts of his matrix are set. The stored X of 10 and Angle of 90 both come from his
  // own matrix, not from kCar's.
  poke(kAimedMatrix + matrix::right, 0.0f);
  poke(kAimedMatrix + matrix::forward, 1.0f);
  mainfrm->SaveLoadCoords(1, false);
  ui::IniFile file(coordsFileName());
  EXPECT_EQ(file.readString("A1", "X", "?"), "10");
  EXPECT_EQ(file.readString("A1", "Angle", "?"), "90");
}

TEST_F(CoordsTest, LoadingWhileAimingMovesTheAimedHumanFromTheAPoint) {
  putCoordsFile("[3]\r\nX=1\r\nY=2\r\nZ=3\r\n[A3]\r\nX=7\r\nY=8\r\nZ=9\r\nInt=4\r\nAngle=90\r\n");
  aimAtHuman();
  sim_->takeLog();
  // While aiming at kAimed, point 3 loads from [A3]: his position with z raised to 9.2, both
  // heading fields from Angle=90, and the interior written at the player's field kPed + 0x2F.
  // There are no player or camera writes.
  mainfrm->SaveLoadCoords(3, true);
  EXPECT_EQ(writesOf(sim_->takeLog()),
            (Log{W(kAimedMatrix + 0x30, 7.0f, 8.0f, 9.2f), W(kAimed + 0x558, kMinusQuarter),
                 W(kAimed + 0x55C, kMinusQuarter), W(kPed + 0x2F, 4)}));
  EXPECT_EQ(sim_->openHandles(), 0u);

  poke(kPed + ped::aimedPed, Addr{0});  // not aiming: point 3 moves the player
  mainfrm->SaveLoadCoords(3, true);
  Pos pos = posAt(kPedMatrix);
  EXPECT_EQ(pos.x, 1.0f);
  // [3] has no Int or Angle yet still loads, and its z of 3 is raised to 3.2.
  EXPECT_EQ(pos.z, 3.2f);
}

TEST_F(CoordsTest, NoCoordinatesWhenThePointIsMissingOrMarkedMinusOne) {
  const char* files[] = {
      "",                                              // no file at all
      "[4]\r\nX=1\r\nY=2\r\nZ=3\r\n",                 // another point only
      "[5]\r\nY=2\r\nZ=3\r\n",                        // X missing
      "[5]\r\nX=1\r\nY=-1\r\nZ=3\r\n",                // Y marked
      "[5]\r\nX=1\r\nY=2\r\nZ= -1 \r\nAngle=0\r\n",  // blanks around are no part of the text
      "[A5]\r\nX=1\r\nY=2\r\nZ=3\r\n",                // the aimed human's point, not aiming
  };
  for (const char* text : files) {
    plat::files().deleteFile(coordsFileName());
    // An empty text leaves the file deleted instead of writing an empty one.
    if (*text) putCoordsFile(text);
    // Resets the help text, so "NO COORDINATES" must come from this load.
    mainfrm->ShowText("-");
    sim_->takeLog();
    mainfrm->SaveLoadCoords(5, true);
    Log log = sim_->takeLog();
    EXPECT_EQ(helpText(), "NO COORDINATES") << text;
    // Neither the player's position nor his interior is written for a missing, incomplete or -1
    // point.
    EXPECT_FALSE(touches(log, kPedMatrix + 0x30)) << text;
    EXPECT_FALSE(touches(log, kPed + 0x2F)) << text;
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
  // Aiming with only the player's point stored: still nothing to load.
  putCoordsFile("[5]\r\nX=1\r\nY=2\r\nZ=3\r\n");
  aimAtHuman();
  mainfrm->ShowText("-");
  // While aiming, only [A5] counts; [5] alone is not used for the aimed human.
  mainfrm->SaveLoadCoords(5, true);
  EXPECT_EQ(helpText(), "NO COORDINATES");
}

TEST_F(CoordsTest, LoadReadsTheFileLeniently) {
  struct Case {
    const char* file;
    float x;
    std::int32_t interior;
    float heading;  // after the load; the ped starts at 0.25
  } cases[] = {
      // A missing angle is "0"; an interior that is no integer reads as 0.
      {"[1]\r\nX=5\r\nY=6\r\nZ=7\r\nInt=zz\r\n", 5, 0, 0.0f},
      // An empty angle keeps the heading; case does not matter; junk lines are skipped.
      {"junk\r\n[1]\r\nnot a key\r\nx=5,5\r\ny=6\r\nz=7\r\nINT=2\r\nangle=\r\n", 5.5f, 2, 0.25f},
      // Hexadecimal interiors are integers too; either separator in one file.
      {"[1]\r\nX=1.5\r\nY=6,25\r\nZ=7\r\nInt=0x10\r\nAngle=90,0\r\n", 1.5f, 16, kMinusQuarter},
  };
  for (const auto& c : cases) {
    putCoordsFile(c.file);
    // Each case starts the heading at 0.25, so a kept heading can be told apart from a written 0.
    // "Int=zz" reads as 0, while "0x10" reads as 16.
    poke(kPed + ped::heading, 0.25f);
    mainfrm->SaveLoadCoords(1, true);
    EXPECT_EQ(posAt(kPedMatrix).x, c.x) << c.file;
    EXPECT_EQ(peek<std::int32_t>(kPed + entity::interior), c.interior) << c.file;
    EXPECT_EQ(peek<float>(kPed + ped::heading), c.heading) << c.file;
  }
}

TEST_F(CoordsTest, MalformedNumberInTheFileShowsTheErrorBoxAndChangesNothing) {
  const char* files[] = {
      "[1]\r\nX=abc\r\nY=2\r\nZ=3\r\n",
      "[1]\r\nX=\r\nY=2\r\nZ=3\r\n",  // an empty X is no missing one
      "[1]\r\nX=1\r\nY=2\r\nZ=3\r\nAngle=left\r\n",
      "[1]\r\nX=1,234.5\r\nY=2\r\nZ=3\r\n",
  };
  for (const char* text : files) {
    // An X that is present but empty or not a number raises the error box, unlike a missing X,
    // which gives "NO COORDINATES".
    putCoordsFile(text);
    placeAt(kPedMatrix, 11, 22, 33);
    sim_->takeLog();
    ui::runGuarded([&] { mainfrm->SaveLoadCoords(1, true); });
    Log log = sim_->takeLog();
    // No write at all happens, and the player stays at (11, 22, 33).
    EXPECT_EQ(writesOf(log), Log{}) << text;
    ASSERT_FALSE(log.empty());
    // The box text starts with the quoted bad value.
    EXPECT_EQ(log.back().rfind("msgbox \"Quarnel\" \"'", 0), 0u) << log.back();
    EXPECT_EQ(sim_->openHandles(), 0u);
    EXPECT_EQ(posAt(kPedMatrix).x, 11.0f);
  }
}

// Memory the game has not mapped: every read there fails.
constexpr Addr kUnmapped = 0x00000100;

// A store with no player (a menu, a loading screen), or whose reads fail or meet a 0 pointer,
// keeps the stored point and says nothing; a load then moves nothing.
TEST_F(CoordsTest, AStoreWithoutAWholePointWritesNothingAndShowsNoSuccess) {
  struct Case {
    const char* what;
    std::function<void(CoordsTest&)> setup;
    // True where the setup leaves a 0 pointer; only those cases go on to check that a load writes
    // nothing through it.
    bool zeroPointer;
  } cases[] = {
      {"no player", [](CoordsTest& t) { t.poke(0xB7CD98, Addr{0}); }, true},
      {"player not readable", [](CoordsTest& t) { t.poke(0xB7CD98, kUnmapped); }, false},
      {"player without a matrix", [](CoordsTest& t) { t.poke(kPed + entity::matrix, Addr{0}); },
       true},
      {"player's matrix not readable",
       [](CoordsTest& t) { t.poke(kPed + entity::matrix, kUnmapped); }, false},
      {"in a vehicle that is gone",
       [](CoordsTest& t) {
         t.enterCar(411);
         t.poke(kPed + ped::vehicle, Addr{0});
       },
       true},
      {"vehicle without a matrix",
       [](CoordsTest& t) {
         t.enterCar(411);
         t.poke(kCar + entity::matrix, Addr{0});
       },
       true},
      {"aimed human without a matrix",
       [](CoordsTest& t) {
         t.aimAtHuman();
         t.poke(kAimed + entity::matrix, Addr{0});
       },
       true},
      {"aimed human not readable", [](CoordsTest& t) { t.poke(kPed + ped::aimedPed, kUnmapped); },
       false},
  };
  // Both kinds of point are stored, so a store of either kind would show up as a changed file.
  const std::string stored =
      "[4]\r\nX=1\r\nY=2\r\nZ=3\r\nInt=0\r\nAngle=0\r\n[A4]\r\nX=4\r\nY=5\r\nZ=6\r\nInt=0\r\nAngle=0\r\n";
  for (const Case& c : cases) {
    sim_->stopGame();  // a fresh game each case
    sim_->startGame(false, false);
    putCoordsFile(stored);
    c.setup(*this);
    mainfrm->ShowText("-");
    sim_->takeLog();
    // A store that cannot read a whole point leaves the file and the help text as they were and
    // writes nothing.
    mainfrm->SaveLoadCoords(4, false);
    Log log = sim_->takeLog();
    EXPECT_EQ(coordsFile(), stored) << c.what;
    EXPECT_EQ(helpText(), "-") << c.what;
    EXPECT_EQ(writesOf(log), Log{}) << c.what;
    EXPECT_EQ(sim_->openHandles(), 0u);
    // Nor is anything moved through a pointer that is 0.
    if (!c.zeroPointer) continue;
    // The load reads point 4 from the intact file. A "write-failed" line would mean a write was
    // tried at an address built on the 0 pointer.
    mainfrm->SaveLoadCoords(4, true);
    for (const std::string& line : sim_->takeLog())
      EXPECT_NE(line.rfind("write-failed", 0), 0u) << c.what << ": " << line;
  }
}

TEST_F(CoordsTest, TheTeleportWritesNothingWithoutAPlayerOrAMatrix) {
  const std::function<void(CoordsTest&)> cases[] = {
      [](CoordsTest& t) { t.poke(0xB7CD98, Addr{0}); },
      [](CoordsTest& t) { t.poke(kPed + entity::matrix, Addr{0}); },
      [](CoordsTest& t) {
        t.enterCar(411);
        t.poke(kPed + ped::vehicle, Addr{0});
      },
  };
  for (const auto& setup : cases) {
    sim_->stopGame();
    sim_->startGame(false, false);
    setup(*this);
    sim_->takeLog();
    // After each setup there is no player, no matrix or no vehicle, and the teleport then writes
    // nothing.
    mainfrm->WriteCoord("1", "2", "3", "90", 0, false);
    EXPECT_EQ(writesOf(sim_->takeLog()), Log{});
  }
}

// A teleport is whole or not at all. A matrix pointer into memory the game has not mapped
// fails the position write: then nothing else goes in, not the fly height, the heading, the
// camera, the vehicle's fields nor an interior, and no success is reported. A matrix pointer
// into page 0 is not written through at all (the gate refuses it before the game is asked),
// and a pointer on the way into such memory writes nothing either.
TEST_F(CoordsTest, ATeleportWhosePositionDidNotGoInWritesNothingElse) {
  // These local addresses differ from the file-level kUnmapped; page 0 is refused before the game
  // is asked.
  constexpr Addr kPage0 = 0x100, kUnmapped = 0x7F000000;
  // The position write through the unmapped matrix: 0x7F000000 plus 0x30 for the position, 12
  // bytes for x, y and z.
  const std::string failed = "write-failed 0x7F000030 12";
  struct Case {
    const char* what;
    std::function<void(CoordsTest&)> setup;
    bool aimed;
    Log writes;
  } cases[] = {
      {"on foot, the matrix in page 0",
       [](CoordsTest& t) { t.poke(kPed + entity::matrix, kPage0); }, false, {}},
      {"in a car, its matrix in page 0",
       [](CoordsTest& t) {
         t.enterCar(411);
         t.poke(kCar + entity::matrix, kPage0);
       },
       false, {}},
      {"the aimed human's matrix in page 0",
       [](CoordsTest& t) {
         t.aimAtHuman();
         t.poke(kAimed + entity::matrix, kPage0);
       },
       true, {}},
      {"on foot, the matrix unmapped",
       [](CoordsTest& t) { t.poke(kPed + entity::matrix, kUnmapped); }, false, {failed}},
      {"in a car, its matrix unmapped",
       [](CoordsTest& t) {
         t.enterCar(411);
         t.poke(kCar + entity::matrix, kUnmapped);
       },
       false, {failed}},
      {"the aimed human's matrix unmapped",
       [](CoordsTest& t) {
         t.aimAtHuman();
         t.poke(kAimed + entity::matrix, kUnmapped);
       },
       true, {failed}},
      {"the player pointer unmapped", [](CoordsTest& t) { t.poke(0xB7CD98, kUnmapped); }, false,
       {}},
      {"the vehicle pointer unmapped",
       [](CoordsTest& t) {
         t.enterCar(411);
         t.poke(kPed + ped::vehicle, kUnmapped);
       },
       false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim_->stopGame();
    sim_->startGame(false, false);
    poke<std::uint8_t>(kFlyFlag, 1);  // a flying player: the fly height would follow
    c.setup(*this);
    sim_->takeLog();
    // WriteCoord returns false when the position did not go in.
    EXPECT_FALSE(mainfrm->WriteCoord("1", "2", "3", "90", 5, c.aimed));
    Log writes;
    // The "write" prefix without a space also keeps "write-failed" lines, unlike writesOf, so the
    // one failed attempt is counted.
    for (const std::string& line : sim_->takeLog())
      if (line.rfind("write", 0) == 0) writes.push_back(line);
    EXPECT_EQ(writes, c.writes);
  }
  // The same teleport through a sound matrix goes in, and says so.
  sim_->stopGame();
  sim_->startGame(false, false);
  // Through the seeded matrix the same call returns true, and the interior 5 reaches 0xB72914.
  EXPECT_TRUE(mainfrm->WriteCoord("1", "2", "3", "90", 5, false));
  EXPECT_EQ(peek<std::int32_t>(0xB72914), 5);
}

TEST_F(CoordsTest, ReadOnlyFileRefusesTheStoreWithTheLibraryErrorAndNoMessage) {
  const std::string before = "[2]\r\nX=1\r\nY=2\r\nZ=3\r\nInt=0\r\nAngle=0\r\n";
  // Point 2 exists in the file and point 7 does not; the store is refused either way.
  for (std::uint8_t point : {2, 7}) {  // an existing section, then a new one
    putCoordsFile(before);
    sim_->setReadOnly(coordsFileName(), true);
    mainfrm->ShowText("-");
    sim_->takeLog();
    // The library's error names the file's path and appears as the message box; the file keeps its
    // old text.
    ui::runGuarded([&] { mainfrm->SaveLoadCoords(point, false); });
    Log log = sim_->takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_Coords.gtf.\" -> ok");
    EXPECT_EQ(coordsFile(), before);
    EXPECT_EQ(helpText(), "-") << "no in-game message";
    EXPECT_EQ(sim_->openHandles(), 0u);
    // Cleared again so the next round and later writes can reach the file.
    sim_->setReadOnly(coordsFileName(), false);
  }
}

// Each way the coordinates file can fail a store or a load: the file and the game stay as
// they were, no success is shown, and the player is told (the error box for a refused store,
// "NO COORDINATES" for a point that cannot be read).
TEST_F(CoordsTest, TheCoordinatesFileFailingKeepsFileAndGame) {
  const std::string stored = "[4]\r\nX=1\r\nY=2\r\nZ=3\r\nInt=0\r\nAngle=0\r\n";
  const std::string refused =
      "msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_Coords.gtf.\" -> ok";
  struct Case {
    const char* what;
    // Puts the simulator into one failure mode after the file is written, so putCoordsFile itself
    // is not refused.
    std::function<void(sim::SimPlatform&, const std::string&)> fail;
    bool load;
    const char* told;  // the last line of the log, or the help text for a load
  } cases[] = {
      {"store, held open", [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, false); },
       false, nullptr},
      {"store, read-only", [](sim::SimPlatform& s, const std::string& f) { s.setReadOnly(f, true); },
       false, nullptr},
      {"store, disk full", [](sim::SimPlatform& s, const std::string&) { s.setDiskFree(0); }, false,
       nullptr},
      {"load, held open", [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, false); },
       true, "NO COORDINATES"},
      {"load, truncated",
       [](sim::SimPlatform& s, const std::string& f) { s.writeFile(f, "[4]\r\nX=1\r\nY=2\r\nZ"); },
       true, "NO COORDINATES"},
  };
  for (const Case& c : cases) {
    putCoordsFile(stored);
    const std::string before = coordsFile();
    placeAt(kPedMatrix, 50, 60, 70);
    // A truncated file ends mid-key, so its Z is missing and the point cannot load.
    c.fail(*sim_, coordsFileName());
    mainfrm->ShowText("-");
    sim_->takeLog();
    ui::runGuarded([&] { mainfrm->SaveLoadCoords(4, c.load); });
    Log log = sim_->takeLog();
    // The held file, read-only flag and disk limit are all cleared right after the call and before
    // any check. The next case then starts from a working file even when a check here fails.
    sim_->releaseFile(coordsFileName());
    sim_->setReadOnly(coordsFileName(), false);
    sim_->setDiskFree(std::nullopt);
    // A failed load shows "NO COORDINATES" and writes no position; a refused store shows the box
    // and keeps both the file and the help text.
    if (c.load) {
      EXPECT_EQ(helpText(), c.told) << c.what;
      EXPECT_FALSE(touches(log, kPedMatrix + 0x30)) << c.what;
    } else {
      ASSERT_FALSE(log.empty()) << c.what;
      EXPECT_EQ(log.back(), refused) << c.what;
      EXPECT_EQ(helpText(), "-") << c.what;
      EXPECT_EQ(coordsFile(), before) << c.what;
    }
    // Either way the player stays at x 50.
    EXPECT_EQ(posAt(kPedMatrix).x, 50.0f) << c.what;
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

TEST_F(CoordsTest, WithoutTheGameNothingHappensAndNoFileIsMade) {
  sim_->stopGame();
  mainfrm->SaveLoadCoords(1, false);
  mainfrm->SaveLoadCoords(1, true);
  // With the game stopped, neither call logs anything, and the store creates no file.
  EXPECT_EQ(sim_->takeLog(), Log{});
  EXPECT_FALSE(plat::files().fileExists(coordsFileName()));
}

}  // namespace
}  // namespace quarnel
