// The weapon sets in the game: the model and weapon-id operands of the game's first weapon
// cheat take one set at a time. The weapon-set rows write the user's set before they type the
// cheat's code; the program's end puts the game's own set back.
//
//   PatchWeaponSet(2);               // the user's second set into the game's first cheat
//   PatchWeaponSet(kGameWeaponSet);  // the game's own set back
#pragma once

namespace quarnel {

// The game's own weapon set in its first weapon cheat.
inline constexpr int kGameWeaponSet = 4;

// Writes a weapon set into the model and weapon id operands of the game's first weapon cheat,
// weapon by weapon, with a handle of its own to the game window found last: n = 1..3 the
// user's sets, kGameWeaponSet the game's own; any other n writes nothing.
void PatchWeaponSet(int n);

}  // namespace quarnel
