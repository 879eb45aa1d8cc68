// A number kept in a Single reads back as that Single, through every reader of the program:
// what its own writers wrote of the largest and smallest Singles (normal and denormal) and
// -0, and the texts other tools write of them; only a text that rounds beyond the largest
// Single is refused, each reader refusing it as it refuses any text that is no number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher/attach.h"
#include "dispatcher/hud/hudlayout.h"
#include "info/settingkeys.h"
#include "info/settings.h"
#include "main/coords.h"
#include "move_fixture.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kMinNormal = std::numeric_limits<float>::min();
constexpr float kMinDenormal = std::numeric_limits<float>::denorm_min();
const float kMaxDenormal = std::nextafter(kMinNormal, 0.0f);

constexpr int kStorePoint1 = 116, kLoadPoint1 = 126, kNextFile = 185, kNextPoint = 187,
              kMoveChosen = 188, kAttach = 267, kSaveOffsets = 376, kLoadOffsets = 377;

// The same Single, -0 and +0 told apart.
bool sameSingle(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

std::string printed(std::optional<float> v) {
  if (!v) return "refused";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*v));
  return buffer;
}

// A text as a reader meets it, and the Single it must read (nothing: refused). Transcribed
// from the rule: the decimal number rounded to the nearest Single, ties to the even one, and
// a result past the largest Single refused.
struct TextCase {
  const char* text;
  std::optional<float> single;
};
const TextCase kTexts[] = {
    // What the program's float writer writes (15 significant digits).
    {"3.40282346638529E38", kMax},
    {"-3.40282346638529E38", -kMax},
    {"1.17549435082229E-38", kMinNormal},
    {"1.17549421069244E-38", kMaxDenormal},
    {"1.40129846432482E-45", kMinDenormal},
    {"-1.40129846432482E-45", -kMinDenormal},
    {"0", 0.0f},
    // What other tools write: the shortest texts, C's 17 digits, the whole number.
    {"3.4028235E38", kMax},
    {"-3.4028235e+38", -kMax},
    {"3.4028234663852886e38", kMax},
    {"340282346638528859811704183484516925440", kMax},
    {"3.4028234e38", kMax},
    {"1.1754944E-38", kMinNormal},
    {"1.4E-45", kMinDenormal},
    {"-1.4e-45", -kMinDenormal},
    {"-0", -0.0f},
    {"-0.0", -0.0f},
    // The edge of the range: just short of halfway to the next power of two rounds down to
    // the largest Single; halfway (a tie, to the even infinity) and beyond are refused.
    {"3.4028235677973366e38", kMax},
    {"-3.4028235677973366e38", -kMax},
    {"340282356779733661637539395458142568448", std::nullopt},
    {"3.4028235677973367e38", std::nullopt},
    {"-3.4028235677973367e38", std::nullopt},
    {"1e39", std::nullopt},
    // Below the smallest denormal: half of it is a tie that goes to the even 0.
    {"7.006492321624085e-46", 0.0f},
    {"7.0064923216240862e-46", kMinDenormal},
};

// The Singles the program's writers start from: what the game or a window holds.
const float kSingles[] = {kMax,          -kMax,          kMinNormal, -kMinNormal, kMaxDenormal,
                          kMinDenormal, -kMinDenormal, -0.0f,      0.0f,        2495.2f};

class SingleTexts : public MoveTest {
 public:
  using MoveTest::has;
  using MoveTest::kPed;
  using MoveTest::log;
  using MoveTest::poke;
  using MoveTest::press;
  using MoveTest::shown;

 protected:
  void SetUp() override {
    MoveTest::SetUp();
    folder_ = plat::files().programDirectory() + "coords";
    plat::files().createDirectory(folder_);
    gtfDir = folder_;
    drive(0);
    log();
  }

 public:
  Vec3 playerPos() { return vec(plat::kSeedPedMatrix + matrix::pos.offset); }
  void placePlayer(Vec3 at) { poke(plat::kSeedPedMatrix + matrix::pos.offset, at); }
  // The error boxes shown since the last look.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const std::string& line : log())
      if (line.starts_with("msgbox ")) out.push_back(line);
    return out;
  }
  static std::string numberBox(const std::string& text) {
    return "msgbox \"Quarnel\" \"'" + text + "' is not a valid floating point value.\" -> ok";
  }
  void putFile(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(plat::files().writeFile(path, bytes));
  }
  // The player's X after a teleport that may refuse (he stood at 7): nothing when he stayed.
  std::optional<float> movedX() {
    const Vec3 now = playerPos();
    if (now.x == 7.0f && now.y == 8.0f) return std::nullopt;
    return now.x;
  }
  // A ride on a car, for the offset rows.
  void attached() {
    const Addr c = car();
    lastTouched = c;
    lastTouchedSig = peek<Addr>(c + entity::matrix.offset);
    infofrm->loadonattachCheck->setChecked(false);
    press(kAttach);
    ASSERT_NE(attachedTo(kPed), 0u);
  }
  Vec3 offset() { return vec(kPed + ped::attachOffset.offset); }

  std::string folder_;
};

// --- The readers, each meeting every text ------------------------------------------------------

// A reader takes a text where it reads one and gives the Single it took, nothing when it
// refused; it checks itself that a refusal is the one it makes for any text that is no number.
struct Reader {
  const char* what;
  // The Single reaches the game through the program's float text, which writes -0 as "0":
  // the same place.
  bool zeroUnsigned;
  std::function<std::optional<float>(SingleTexts&, const std::string& text)> read;
};

std::vector<Reader> readers() {
  return {
      {"saved coordinates (load row)", false,
       [](SingleTexts& t, const std::string& text) {
         t.putFile(coordsFileName(), "[1]\r\nX=" + text + "\r\nY=1\r\nZ=1\r\nInt=0\r\nAngle=0\r\n");
         t.placePlayer({7, 8, 9});
         t.log();
         t.press(kLoadPoint1);
         const std::optional<float> x = t.movedX();
         EXPECT_EQ(t.boxes(), x ? std::vector<std::string>{}
                                : std::vector<std::string>{SingleTexts::numberBox(text)});
         return x;
       }},
      {"point INI through the coordinate-file rows", true,
       [](SingleTexts& t, const std::string& text) {
         t.putFile(t.folder_ + "\\a.gtf", "[P]\r\nX=" + text + "\r\nY=1\r\nZ=1\r\nAngle=0\r\nInt=0\r\n");
         gtfFile.clear();
         t.placePlayer({7, 8, 9});
         t.log();
         t.press(kNextFile);
         const std::vector<std::string> told = t.boxes();
         t.press(kMoveChosen);
         const std::optional<float> x = t.movedX();
         EXPECT_EQ(told, x ? std::vector<std::string>{}
                           : std::vector<std::string>{SingleTexts::numberBox(text)});
         return x;
       }},
      {"point INI opened in the teleporter", false,
       [](SingleTexts& t, const std::string& text) {
         const std::string path = t.folder_ + "\\b.gtf";
         t.putFile(path, "[P]\r\nX=" + text + "\r\nY=1\r\nZ=1\r\n");
         telfrm->Tree.clear();
         t.log();
         ui::runGuarded([&] { telfrm->LoadFile(path); });
         const std::vector<std::string> told = t.boxes();
         std::optional<float> x;
         if (ui::TreeNode* node = telfrm->Tree.first()) x = telData(node).X;
         EXPECT_EQ(told, x ? std::vector<std::string>{}
                           : std::vector<std::string>{SingleTexts::numberBox(text)});
         return x;
       }},
      {"attach offset (load row)", false,
       [](SingleTexts& t, const std::string& text) {
         {
           ui::IniFile ini(settingsFile);
           ini.writeString("Main", "AttachOffset1", text);
           ini.writeString("Main", "AttachOffset2", "2");
           ini.writeString("Main", "AttachOffset3", "3");
           ini.updateFile();
         }
         t.poke(SingleTexts::kPed + ped::attachOffset.offset, Vec3{7, 8, 9});
         t.log();
         t.press(kLoadOffsets);
         const Vec3 now = t.offset();
         const std::optional<float> x =
             now.x == 7.0f && now.y == 8.0f ? std::nullopt : std::optional(now.x);
         EXPECT_EQ(t.has(t.log(), t.shown(kInvalidOffsetsText)[3]), !x);
         return x;
       }},
      {"settings key CameraDist", false,
       [](SingleTexts&, const std::string& text) -> std::optional<float> {
         {
           ui::IniFile ini(settingsFile);
           ini.writeString("Main", "CameraDist", text);
           ini.updateFile();
         }
         const SettingKey& key = *findKey("CameraDist");
         const float read = std::get<float>(readValue(ui::IniFile(settingsFile), key, ""));
         // A text it refuses reads as the default.
         if (sameSingle(read, std::get<float>(key.fallback))) return std::nullopt;
         return read;
       }},
      {"HUD layout position", false, [](SingleTexts&, const std::string& text) { return hudNumber(text); }},
  };
}

TEST_F(SingleTexts, EveryReaderTakesATextAsTheSingleItRoundsTo) {
  attached();
  int cells = 0;
  for (const Reader& reader : readers()) {
    for (const TextCase& c : kTexts) {
      for (char separator : {'.', ','}) {
        sim_->setDecimalSeparator(separator);
        SCOPED_TRACE(std::string(reader.what) + ": " + c.text + ", separator " + separator);
        // Written as the user's number format writes it.
        std::string text = c.text;
        if (const std::size_t dot = text.find('.'); dot != std::string::npos) text[dot] = separator;
        const std::optional<float> read = reader.read(*this, text);
        ++cells;
        ASSERT_EQ(read.has_value(), c.single.has_value()) << printed(read);
        if (read) {
          EXPECT_TRUE(reader.zeroUnsigned ? *read == *c.single : sameSingle(*read, *c.single))
              << printed(read);
        }
      }
    }
  }
  std::printf("single texts: %d cells\n", cells);
}

// --- The writers, each with the reader of what it wrote ----------------------------------------

// A writer stores a Single as the program stores it and reads it back as the program does.
struct Writer {
  const char* what;
  std::function<std::optional<float>(SingleTexts&, float value)> roundTrip;
};

std::vector<Writer> writers() {
  return {
      {"saved coordinates: store row, then load row",
       [](SingleTexts& t, float v) {
         t.placePlayer({v, 8, 9});
         t.press(kStorePoint1);
         t.placePlayer({7, 8, 9});
         t.log();
         t.press(kLoadPoint1);
         EXPECT_EQ(t.boxes(), std::vector<std::string>{});
         return t.movedX();
       }},
      {"teleporter list: Save, then the coordinate-file rows",
       [](SingleTexts& t, float v) {
         telfrm->Tree.clear();
         TTelNodeData d;
         d.Name = "P";
         d.X = v, d.Y = 1, d.Z = 1;
         addTelNode(telfrm->Tree, nullptr, std::move(d));
         telFileName = t.folder_ + "\\a.gtf2";
         ui::runGuarded([&] { telfrm->savebtn.userClick(); });
         gtfFile.clear();
         t.placePlayer({7, 8, 9});
         t.log();
         t.press(kNextFile);
         t.press(kNextPoint);
         t.press(kMoveChosen);
         EXPECT_EQ(t.boxes(), std::vector<std::string>{});
         return t.movedX();
       }},
      {"attach offset: save row, then load row",
       [](SingleTexts& t, float v) {
         t.poke(SingleTexts::kPed + ped::attachOffset.offset, Vec3{v, 2, 3});
         t.press(kSaveOffsets);
         t.poke(SingleTexts::kPed + ped::attachOffset.offset, Vec3{7, 8, 9});
         t.log();
         t.press(kLoadOffsets);
         EXPECT_FALSE(t.has(t.log(), t.shown(kInvalidOffsetsText)[3]));
         return std::optional(t.offset().x);
       }},
      {"settings key CameraDist: written, then read",
       [](SingleTexts&, float v) -> std::optional<float> {
         const SettingKey& key = *findKey("CameraDist");
         {
           ui::IniFile ini(settingsFile);
           writeValue(ini, key, SettingValue(v));
           ini.updateFile();
         }
         return std::get<float>(readValue(ui::IniFile(settingsFile), key, ""));
       }},
  };
}

TEST_F(SingleTexts, WhatEveryWriterStoresReadsBackAsTheSameSingle) {
  attached();
  int cells = 0;
  for (const Writer& writer : writers()) {
    for (float v : kSingles) {
      for (char separator : {'.', ','}) {
        sim_->setDecimalSeparator(separator);
        SCOPED_TRACE(std::string(writer.what) + ": " + printed(v) + ", separator " + separator);
        const std::optional<float> back = writer.roundTrip(*this, v);
        ++cells;
        ASSERT_TRUE(back.has_value());
        // The float writer writes -0 as "0": the same place, the same value.
        EXPECT_EQ(*back, v) << printed(back);
      }
    }
  }
  std::printf("single writers: %d cells\n", cells);
}

// --- What the issue saw -----------------------------------------------------------------------

// The place stored with X the largest Single loads: no overflow box, the player moves there.
TEST_F(SingleTexts, APlaceStoredAtTheLargestSingleLoads) {
  placePlayer({kMax, 8, 9});
  press(kStorePoint1);
  EXPECT_NE(plat::files().readFile(coordsFileName()).value_or("").find("X=3.40282346638529E38"),
            std::string::npos);
  placePlayer({7, 8, 9});
  log();
  press(kLoadPoint1);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  EXPECT_EQ(playerPos().x, kMax);
}

// A point INI with the largest Single's shortest text is taken by "Next File"; a list with
// the largest Single itself moves the player by "Next Point" and "Move on the Chosen".
TEST_F(SingleTexts, PointFilesAtTheLargestSingleMoveThePlayer) {
  putFile(folder_ + "\\a.gtf", "[P]\r\nX=-3.4028235E38\r\nY=1\r\nZ=1\r\n");
  placePlayer({7, 8, 9});
  log();
  press(kNextFile);
  press(kMoveChosen);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  EXPECT_EQ(playerPos().x, -kMax);

  ASSERT_TRUE(plat::files().deleteFile(folder_ + "\\a.gtf"));
  TelItem point;
  point.data.Name = "P";
  point.data.X = kMax, point.data.Y = 1, point.data.Z = 1;
  putFile(folder_ + "\\b.gtf2", writeTreeFile({point}));
  gtfFile.clear();
  placePlayer({7, 8, 9});
  log();
  press(kNextFile);
  press(kNextPoint);
  press(kMoveChosen);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  EXPECT_EQ(playerPos().x, kMax);
}

// CameraDist near the largest Single is kept through a start, an end and the next start.
TEST_F(SingleTexts, ACameraDistanceAtTheLargestSingleIsKeptThroughAStart) {
  ProgramEnd();
  ui::app().reset();
  sim_->releaseMutexes();
  {
    ui::IniFile ini(plat::files().programDirectory() + "Quarnel_Settings.ini");
    ini.writeString("Main", "CameraDist", "3.4028234e38");
    ini.updateFile();
  }
  ASSERT_TRUE(ProgramStart());
  EXPECT_EQ(cameraDist, kMax);
  ProgramEnd();
  ui::app().reset();
  sim_->releaseMutexes();
  cameraDist = 2.0f;
  ASSERT_TRUE(ProgramStart());
  EXPECT_EQ(cameraDist, kMax);
}

}  // namespace
}  // namespace quarnel::test
