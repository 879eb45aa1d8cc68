// The spawn rows: the routine and its hook written once per game (routine first, jump last)
// over the game's own bytes only, the model into the request cell, the nineteen rows with
// their combos and boxes, and the stepping of the last combo.
#include <gtest/gtest.h>

#include "dispatcher/vehicles/spawn.h"
#include "dispatcher_fixture.h"
#include "game/gamecode.h"
#include "main/carnames.h"
#include "x86/game_code.h"

namespace quarnel::test {
namespace {

using namespace dik;

constexpr Addr kRequest = 0x01301000;

class SpawnRows : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    bind(34, makeHotkey(F6, F6));
    bind(54, makeHotkey(F7, F7));
    bind(55, makeHotkey(F8, F8));
  }
  ui::ComboBox& combo(std::string_view name) { return infofrm->get<ui::ComboBox>(name); }
  static Bytes bytes(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }
  static std::string request(std::uint16_t model) { return W(kRequest, model); }
  // The first spawn in a game of that version: routine, jump, request.
  Log firstSpawn(bool v101, std::uint16_t model) {
    return {openLine(),
            W(v101 ? 0x4ABBE4 : 0x4ABB64, bytes(v101 ? x86::spawnCode101 : x86::spawnCode10)),
            W(v101 ? 0x53C43C : 0x53BF9C, bytes(v101 ? x86::spawnJump101 : x86::spawnJump10)),
            request(model), closeLine()};
  }
};

TEST_F(SpawnRows, FirstSpawnWritesTheRoutineThenTheJumpThenTheRequestLaterOnlyTheRequest) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    combo("Combo1").userSetText("infernus");
    pressSlot(34);
    EXPECT_EQ(log(), firstSpawn(v101, 411));
    combo("Combo1").userSetText("rhino");
    pressSlot(34);
    EXPECT_EQ(log(), (Log{openLine(), request(432), closeLine()}));
    // What the game then holds at its two places.
    const Addr hook = v101 ? 0x53C43C : 0x53BF9C;
    EXPECT_EQ(peek<std::uint8_t>(hook), 0xE9);
    EXPECT_EQ(peek<std::uint16_t>(kRequest), 432);
    sim_->stopGame();
  }
}

TEST_F(SpawnRows, HookPlaceHoldingNeitherTheGamesBytesNorOurJumpWritesNothingAndSaysSo) {
  const auto refused = [&] {
    Log lines{openLine(), closeLine()};
    for (const std::string& l : shown(std::string(kSpawnRefusedText))) lines.push_back(l);
    return lines;
  };
  combo("Combo1").userSetText("infernus");
  // Version 1.01 chosen for a game of 1.0: nothing written, not even the text; the main
  // window tells the player once that the game is not the chosen version.
  ChangeVersion(true);
  log();
  pressSlot(34);
  const Log told{openLine(), closeLine(), openLine(), closeLine(),
                 "msgbox \"Error\" \"" + wrongVersionMsg + "\" -> ok"};
  EXPECT_EQ(log(), told);
  // Once for that game: a second press writes nothing and tells nothing.
  pressSlot(34);
  EXPECT_EQ(log(), (Log{openLine(), closeLine(), openLine(), closeLine()}));
  // Another program's patch at 1.0's place.
  ChangeVersion(false);
  poke<std::uint8_t>(0x53BF9C, 0xCC);
  pressSlot(34);
  EXPECT_EQ(log(), refused());
  EXPECT_EQ(peek<std::uint32_t>(kRequest), 0u);
  // The game's own bytes back: the spawn goes on.
  poke<std::uint8_t>(0x53BF9C, 0xA0);
  pressSlot(34);
  EXPECT_EQ(log(), firstSpawn(false, 411));
}

TEST_F(SpawnRows, FreshGameHoldsTheGamesOwnBytesAtBothPlaces) {
  for (bool v101 : {false, true}) {
    startGame(v101);
    const Bytes hook = v101 ? Bytes{0xA0, 0xC8, 0xF1, 0xB7, 0x00} : Bytes{0xA0, 0x48, 0xCB, 0xB7, 0x00};
    Bytes read(5);
    sim_->game()->memory->read(v101 ? 0x53C43C : 0x53BF9C, read.data(), read.size());
    EXPECT_EQ(read, hook);
    Bytes tail(7);
    sim_->game()->memory->read((v101 ? 0x4ABBE4 : 0x4ABB64) + 44, tail.data(), tail.size());
    EXPECT_EQ(tail, (Bytes{0x8B, 0x81, 0xDC, 0x00, 0x00, 0x00, 0xC3}));
    sim_->stopGame();
  }
}

struct TextCase {
  const char* text;
  std::optional<std::uint16_t> model;  // nothing: no spawn at all
};

TEST_F(SpawnRows, ComboTextDecidesTheModel) {
  const TextCase cases[] = {
      {"INFERNUS", 411},      // typed in capitals
      {"none", 0},            // a request of nothing, routine installed all the same
      {"NONE", 0},
      {"infernus2", std::nullopt},
      {"", std::nullopt},
      {" infernus", std::nullopt},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    combo("Combo1").setText(c.text);
    log();
    pressSlot(34);
    const Log lines = log();
    if (c.model) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[lines.size() - 2], request(*c.model));
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

// The whole table of spawn rows: slot, its combo, its enabling box.
struct SpawnRowCase {
  int slot;
  const char* combo;
  const char* box;
};
const SpawnRowCase kSpawnTable[] = {
    {34, "Combo1", "Check35"},   {35, "Combo2", "Check36"},   {36, "Combo3", "Check37"},
    {37, "Combo4", "Check38"},   {38, "Combo5", "Check39"},   {39, "Combo6", "Check40"},
    {40, "Combo7", "Check41"},   {41, "Combo8", "Check42"},   {42, "Combo9", "Check43"},
    {43, "Combo10", "Check44"},  {44, "Combo11", "Check45"},  {46, "Combo12", "Check46"},
    {47, "Combo13", "Check47"},  {48, "Combo14", "Check48"},  {49, "Combo15", "Check49"},
    {50, "Combo16", "Check50"},  {51, "Combo17", "Check51"},  {52, "Combo18", "Check52"},
    {53, "Combo19", "Check53"},
};

TEST_F(SpawnRows, EveryRowSpawnsItsOwnCombosVehicleAndItsOwnBoxDisablesIt) {
  // Each combo a vehicle of its own: item index 10 + the row's place.
  int i = 0;
  for (const SpawnRowCase& c : kSpawnTable) combo(c.combo).setItemIndex(10 + i++);
  i = 0;
  for (const SpawnRowCase& c : kSpawnTable) {
    SCOPED_TRACE(c.slot);
    const std::uint16_t model = CarToInt(vehicleItems().at(static_cast<std::size_t>(10 + i++)));
    bind(c.slot, makeHotkey(F9, F9));
    auto& box = infofrm->get<ui::CheckBox>(c.box);
    box.setChecked(false);
    pressSlot(c.slot);
    EXPECT_FALSE(has(log(), request(model)));
    box.setChecked(true);
    pressSlot(c.slot);
    EXPECT_TRUE(has(log(), request(model)));
  }
  // The tanker's box belongs to the code row of slot 45 only.
  infofrm->get<ui::CheckBox>("Check34").setChecked(false);
  bind(34, makeHotkey(F9, F9));
  pressSlot(34);
  EXPECT_TRUE(has(log(), request(CarToInt(vehicleItems().at(10)))));
}

TEST_F(SpawnRows, SteppingWrapsRoundAndShowsTheNameWithItsFirstLetterUp) {
  ui::ComboBox& last = combo("Combo19");
  ASSERT_EQ(last.itemCount(), 206);
  struct Step {
    int from;
    int slot;
    int to;
  };
  const Step steps[] = {{0, 54, 205}, {205, 55, 0}, {7, 54, 6}, {7, 55, 8}, {-1, 54, 205},
                        {-1, 55, 0}};
  infofrm->autospawnCheck->setChecked(false);
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.from << " slot " << s.slot);
    if (s.from < 0)
      last.userSetText("no such car");
    else
      last.setItemIndex(s.from);
    log();
    pressSlot(s.slot);
    EXPECT_EQ(last.itemIndex(), s.to);
    std::string name = last.items()[static_cast<std::size_t>(s.to)];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    Log expected = shown(name);
    expected.push_back("sleep 230");
    EXPECT_EQ(log(), expected);  // no spawn while the box is clear
  }
  EXPECT_EQ(last.items()[205], "zr-350");
}

TEST_F(SpawnRows, SteppingWithAutoSpawnShowsTheNameFirstThenSpawns) {
  ui::ComboBox& last = combo("Combo19");
  infofrm->autospawnCheck->setChecked(true);
  last.setItemIndex(0);  // admiral
  pressSlot(55);
  ASSERT_EQ(last.text(), vehicleItems()[1]);
  Log expected = shown("Alpha");
  ASSERT_EQ(last.text(), "alpha");
  for (const std::string& l : firstSpawn(false, 602)) expected.push_back(l);
  expected.push_back("sleep 230");
  EXPECT_EQ(log(), expected);
}

TEST_F(SpawnRows, HeldNextVehicleStepsAboutFourTimesASecond) {
  ui::ComboBox& last = combo("Combo19");
  infofrm->autospawnCheck->setChecked(false);
  last.setItemIndex(0);
  down({F8});
  // Each step pauses the program 230 ms, then the next tick steps again.
  std::vector<std::uint64_t> times;
  const std::uint64_t start = clock_->now();
  while (clock_->now() < start + 1000) {
    const int before = last.itemIndex();
    wait(1);
    if (last.itemIndex() != before) times.push_back(clock_->now() - start);
  }
  up({F8});
  // Steps at 15, 245, 475, 705, 935 ms: the pause ends past a tick that is due at once.
  EXPECT_EQ(times, (std::vector<std::uint64_t>{245, 475, 705, 935, 1165}));
  EXPECT_EQ(last.itemIndex(), 5);
}

TEST_F(SpawnRows, WithoutTheGameNothingIsWrittenAndThePressIsConsumed) {
  combo("Combo1").userSetText("infernus");
  // The window is gone after the dispatcher found it: the routine looks again.
  bind(34, makeHotkey(F6, F6));
  EXPECT_EQ(SpawnCar(411), SpawnResult::requested);
  sim_->stopGame();
  log();
  EXPECT_EQ(SpawnCar(411), SpawnResult::noGame);
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace quarnel::test
