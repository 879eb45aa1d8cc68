// The dispatcher's rows with a uniform action: the toggle rows (a toggle of the cheat panel
// switched by its tag, its new state reported in the game), the code rows (one of the game's
// own cheat codes, typed once the hotkey is released), the weapon-set rows and the two rows
// of the "Cheats" section. The toggle and code rows are tables; what a row shows is data.
//
//   const ToggleRowMessages* t = toggleRowOfSlot(5);    // tag 1000 and its four messages
//   std::string_view text = toggleMessage(*t, trOn);    // "Invulnerability from Bullets Enabled"
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dispatcher/chain.h"
#include "info/toggles.h"

namespace quarnel {

// What a toggle row shows for the results other than on (255) and off (the window-text
// colour): the off text, or the texts it lists (an empty one: nothing shown).
enum class OtherResults : std::uint8_t { asOff, listed };

struct ToggleRowMessages {
  std::uint16_t slot = 0;
  int tag = 0;  // the toggle's tag, as a click on the row's description passes it
  std::string_view on, off;
  OtherResults others = OtherResults::asOff;
  std::string_view cannotApply, lastCarOff, lastCarOn;  // trCannotApply, trLastCarOff, trLastCarOn
  bool lookAgain = false;  // looks the game window up again first; none: nothing at all
  bool only10 = false;     // acts on the game only with version 1.0; with 1.01 nothing at all

  constexpr ToggleRowMessages lookingAgain() const {
    ToggleRowMessages r = *this;
    r.lookAgain = true;
    return r;
  }
  constexpr ToggleRowMessages onlyIn10() const {
    ToggleRowMessages r = *this;
    r.only10 = true;
    return r;
  }
};

struct CodeRow {
  std::uint16_t slot = 0;
  std::string_view code;  // the game's cheat code, typed into the game window
};

std::span<const ToggleRowMessages> toggleRowTable();
std::span<const CodeRow> codeRowTable();
const ToggleRowMessages* toggleRowOfSlot(int slot);
const CodeRow* codeRowOfSlot(int slot);

// The text a toggle row shows for a result of the toggle routine; empty: nothing shown.
std::string_view toggleMessage(const ToggleRowMessages& row, TToggleResult result);

// The code the weapon-set rows type right after writing their set into the game.
inline constexpr std::string_view kWeaponSetCode = "LXGIWYL";

}  // namespace quarnel
