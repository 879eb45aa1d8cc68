// libFuzzer target: the writers of the vehicle colours over the running program: "Apply
// Selected Car Colors" (row 193), the colours held on the current vehicle (the effects'
// Timer5 with "autocolorsCheck"), and the traffic colour switches (1015 and 1016, each with
// its box), with the colours chosen from the boxes the player's ways: an item picked, or the
// panel's start from a settings file whose colour keys hold any number (outside the list: the
// box shows none). The input chooses the game (fuzz::gameOfInput: 1.0, 1.01 or the
// multiplayer mod, an even split of the inputs), then is a list of steps, two bytes each: what
// the player does (the first byte) and with what (the second, with the next two for a number
// of the settings file):
//   0 picks item (with % 127) of a colour box (first byte's bits 3-4: body, stripe, traffic 1,
//     traffic 2); 1 starts the panel from a settings file whose key of that box holds the
//     16-bit number that follows; 2 presses row 193; 3 checks or unchecks "autocolorsCheck";
//     4 runs the effect timer; 5 clicks a traffic switch's description; 6 presses a traffic
//     switch's hotkey; 7 puts the player into the seeded car or out of it.
// The colour a box shows is read here from its item index alone: items 0..126 are the game's
// colour ids 0..126 in that order, and a box with no item selected shows none.
// After every step:
// - nothing crashes, and the sanitizers see nothing;
// - every byte the game saw written at the seeded car's body or stripe colour, or at an
//   operand of a traffic colour, is the colour its box shows as the step ends, one of the
//   game's 0..126; a box that shows none gets no byte there;
// - a traffic switch goes on only while its box shows a colour, with that colour in each of
//   its operands;
// and the other side, what must go in does: row 193 pressed (its box ticked) and the effect
// timer run with "autocolorsCheck" ticked, while the player drives the seeded car, leave the
// colour each box shows in the car; a traffic switch's description clicked, or its hotkey
// pressed (its box ticked), switches it off when it was on, and on when it was off and its
// box shows a colour.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "info/cheatrows.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settingkeys.h"
#include "platform/sim/gameimage.h"
#include "platform/sim/sim_platform.h"
#include "ui/controls.h"

namespace {

using fuzz::check;
using namespace quarnel;

constexpr int kApplyColoursSlot = 193;
constexpr int kTrafficTags[] = {1015, 1016};

// The colour boxes list the game's 127 colours, item i being colour id i.
constexpr int kColourItems = 127;
std::optional<std::uint8_t> colourShown(int item) {
  if (item < 0 || item >= kColourItems) return std::nullopt;
  return static_cast<std::uint8_t>(item);
}

// The four colour boxes: the body and stripe of the current vehicle, then the traffic's.
ui::ComboBox& box(int which) {
  switch (which) {
    case 0: return *infofrm->colorCombo1;
    case 1: return *infofrm->colorCombo2;
    default: return infofrm->lineOf(*rowByToggleTag(kTrafficTags[which - 2])).combo();
  }
}
constexpr const char* kBoxKeys[] = {"CarColor1", "CarColor2", "AllCarsColor1", "AllCarsColor2"};

// The places each box's colour goes to in the running game `game`.
std::vector<Addr> placesOf(int which, fuzz::Game game) {
  const GameAddrs addrs = addrsForVersion(game == fuzz::Game::v101);
  switch (which) {
    case 0: return {plat::kSeedVehicle + vehicle::color1.offset};
    case 1: return {plat::kSeedVehicle + vehicle::color2.offset};
    default: {
      std::vector<Addr> places;
      for (const VersionedAddr& at :
           which == 2 ? fixed::trafficColorSites1 : fixed::trafficColorSites2)
        places.push_back(addrs.at(at));
      return places;
    }
  }
}

// Every byte the game saw written since the log was emptied, by address: "write 0x00ADDRESS
// BB BB ...".
std::vector<std::pair<Addr, std::uint8_t>> bytesWritten(const std::vector<std::string>& log) {
  std::vector<std::pair<Addr, std::uint8_t>> bytes;
  for (const std::string& line : log) {
    if (line.rfind("write 0x", 0) != 0) continue;
    auto at = static_cast<Addr>(std::stoul(line.substr(8, 8), nullptr, 16));
    for (std::size_t i = 17; i + 2 <= line.size(); i += 3, ++at)
      bytes.emplace_back(at, static_cast<std::uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::uint8_t gameByte(sim::SimPlatform& sim, Addr at) {
  std::uint8_t byte = 0;
  check(sim.game()->memory->read(at, &byte, 1));
  return byte;
}

// The switch of traffic colour `which` (0, 1) stands on in the game.
bool trafficOn(sim::SimPlatform& sim, fuzz::Game game, int which) {
  const VersionedAddr switches[] = {fixed::trafficColorCheat1, fixed::trafficColorCheat2};
  return gameByte(sim, addrsForVersion(game == fuzz::Game::v101).at(switches[which])) == 1;
}

void checkColoursWritten(sim::SimPlatform& sim, fuzz::Game game) {
  const auto written = bytesWritten(sim.log);
  const GameAddrs addrs = addrsForVersion(game == fuzz::Game::v101);
  const VersionedAddr switches[] = {fixed::trafficColorCheat1, fixed::trafficColorCheat2};
  for (int which = 0; which < 4; ++which) {
    const std::optional<std::uint8_t> shown = colourShown(box(which).itemIndex());
    const std::vector<Addr> places = placesOf(which, game);
    for (const Addr place : places)
      for (const auto& [at, byte] : written)
        if (at == place) check(shown && *shown == byte);
    // A traffic switch turned on paints the traffic with what its operands hold then: the
    // colour its box shows, and none without one.
    if (which < 2) continue;
    for (const auto& [at, byte] : written) {
      if (at != addrs.at(switches[which - 2]) || byte == 0) continue;
      check(shown.has_value());
      for (const Addr place : places) check(shown && gameByte(sim, place) == *shown);
    }
  }
}

// The car the player drives holds the colours the body and stripe boxes show.
void checkCarPainted(sim::SimPlatform& sim, fuzz::Game game) {
  for (int which = 0; which < 2; ++which)
    if (const std::optional<std::uint8_t> shown = colourShown(box(which).itemIndex()))
      check(gameByte(sim, placesOf(which, game).front()) == *shown);
}

// The panel started from a settings file that holds only `key`, at `value`: the other keys
// take their defaults.
void startPanel(sim::SimPlatform& sim, const char* key, int value) {
  check(sim.writeFile(settingsFile, std::string("[") + kMainSection + "]\r\n" + key + "=" +
                                        std::to_string(value) + "\r\n"));
  infofrm->doCreate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fuzz::Game game = fuzz::gameOfInput(data, size);
  sim::SimPlatform& sim = fuzz::startInput(0, game);
  fuzz::placePlayer(sim, true);
  bool driving = true;
  fuzz::forgetEvents(sim);
  for (std::size_t i = 0; i + 2 <= size; i += 2) {
    const std::uint8_t what = data[i], with = data[i + 1];
    const int which = (what >> 3) & 3;
    const bool wasOn = trafficOn(sim, game, with & 1);
    switch (what & 7) {
      case 0: box(which).userSelect(with % kColourItems); break;
      case 1: {
        const std::uint8_t high = i + 2 < size ? data[i + 2] : 0;
        i += 1;
        startPanel(sim, kBoxKeys[which], static_cast<std::int16_t>(with | (high << 8)));
        fuzz::runGame(sim, game);  // the file set the trainer's version to its default
        break;
      }
      case 2:
        fuzz::pressRow(sim, kApplyColoursSlot);
        if (driving && rowEnabled(kApplyColoursSlot)) checkCarPainted(sim, game);
        break;
      case 3: infofrm->autocolorsCheck->userSetChecked(with & 1); break;
      case 4:
        mainfrm->Timer5.fire();
        if (driving && infofrm->autocolorsCheck->checked()) checkCarPainted(sim, game);
        break;
      case 5: {
        infofrm->lineOf(*rowByToggleTag(kTrafficTags[with & 1])).label->userClick();
        const bool shows = colourShown(box(2 + (with & 1)).itemIndex()).has_value();
        check(trafficOn(sim, game, with & 1) == (!wasOn && shows));
        break;
      }
      case 6: {
        const int slot = rowByToggleTag(kTrafficTags[with & 1])->slot;
        fuzz::pressRow(sim, slot);
        const bool shows = colourShown(box(2 + (with & 1)).itemIndex()).has_value();
        if (rowEnabled(slot)) check(trafficOn(sim, game, with & 1) == (!wasOn && shows));
        break;
      }
      case 7:
        driving = with & 1;
        fuzz::placePlayer(sim, driving);
        break;
    }
    checkColoursWritten(sim, game);
    fuzz::forgetEvents(sim);
  }
  infofrm->autocolorsCheck->userSetChecked(false);
  fuzz::forgetEvents(sim);
  return 0;
}
