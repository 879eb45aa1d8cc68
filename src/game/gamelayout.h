// The game's object layout (version 1.0 offsets, the same in 1.01): one namespace per kind
// of game object, naming its fields at their offsets with the type the trainer accesses
// them as. Read a field as game.read(object + ped::health).
#pragma once

#include <array>
#include <cstdint>

#include "game/gamefield.h"

namespace quarnel {

// Three floats, as the game keeps positions, speeds and the matrix's vectors.
struct Vec3 {
  float x, y, z;
};
// The first two of them, X and Y: the horizontal part of a position or a speed, which the
// trainer reads and writes as one block so that the game never runs a frame with half of it.
struct XY {
  float x, y;
};

namespace entity {
inline constexpr Field<Addr> matrix{0x14};        // pointer to the matrix below
inline constexpr Field<std::uint16_t> model{0x22};  // model id
// The interior byte; the trainer writes it as a 32-bit value, the three bytes after it with it.
inline constexpr Field<std::int32_t> interior{0x2F};
inline constexpr Field<std::uint8_t> interiorByte{0x2F};  // the byte alone
inline constexpr Field<Addr> lastTouched{0xC0};   // pointer to the entity last touched
// A physical entity's flags (ped or vehicle): the dword, and its third byte on its own.
inline constexpr Field<std::uint32_t> physicalFlags{0x40};
inline constexpr Field<std::uint8_t> physicalFlags3{0x42};
inline constexpr Field<Vec3> moveSpeed{0x44};        // a physical entity's move speed
inline constexpr Field<float> moveSpeedZ{0x4C};       // vertical move speed
inline constexpr Field<float> moveSpeedX{0x44}, moveSpeedY{0x48};  // its horizontal parts
inline constexpr Field<XY> moveSpeedXY{0x44};                      // both together
inline constexpr Field<Vec3> turnSpeed{0x50};         // and its turn speed
inline constexpr Field<Addr> attachedTo{0xFC};        // entity it is attached to (0: none)
inline constexpr Field<Vec3> attachOffset{0x100};     // its place relative to that entity
inline constexpr Field<Vec3> attachRotation{0x10C};   // and its turn (follows the offset)
inline constexpr Field<Addr> ignoredCollision{0x128};  // cleared with the attachment
// An entity the game records for a vehicle (the Packer a car stands on, among others).
inline constexpr Field<Addr> contactEntity{0xBC};
inline constexpr Field<std::uint8_t> entityFlags{0x1C};  // the first byte of its flags
inline constexpr Field<std::uint8_t> status{0x36};
}  // namespace entity

namespace matrix {
inline constexpr Field<Vec3> right{0x00};  // each vector is followed by a 32-bit word
inline constexpr Field<Vec3> forward{0x10};
inline constexpr Field<Vec3> up{0x20};
inline constexpr Field<Vec3> pos{0x30};
inline constexpr Field<float> posX{0x30}, posY{0x34}, posZ{0x38};
inline constexpr Field<XY> posXY{0x30};  // X and Y together
// Single components of the right and forward vectors.
inline constexpr Field<float> rightX{0x00}, rightY{0x04}, rightZ{0x08};
inline constexpr Field<float> forwardX{0x10}, forwardY{0x14}, forwardZ{0x18};
}  // namespace matrix

namespace ped {
inline constexpr Field<std::uint8_t> pedFlags{0x46C};  // the first of the ped's flag bytes
inline constexpr Field<std::uint8_t> pedFlags2{0x46D};
inline constexpr Field<std::uint8_t> state{0x530};  // 50 in a vehicle, 55 dead
inline constexpr Field<std::int32_t> stateWord{0x530};  // the same as the game's 32-bit value
inline constexpr Field<std::int32_t> moveState{0x534};
inline constexpr Field<float> health{0x540};
inline constexpr Field<float> armour{0x548};
inline constexpr Field<float> heading{0x558};   // radians
inline constexpr Field<float> heading2{0x55C};  // radians: the second heading value
inline constexpr Field<Addr> vehicle{0x58C};    // pointer
inline constexpr Field<Addr> aimedPed{0x79C};   // pointer
// A ped's own attachment place (a ped keeps it here, not at entity::attachOffset): the offset
// and the turn after it.
inline constexpr Field<Vec3> attachOffset{0x76C};
inline constexpr Field<Vec3> attachRotation{0x778};
inline constexpr Field<Addr> intentions{0x47C};  // pointer to its record below
inline constexpr Field<std::uint8_t> bikeFlags{0x477};  // bit 0x08: glued to the bike
// The weapon slots: 13 records of 0x1C bytes; the ammunition a slot's weapon has in all.
inline constexpr std::uint32_t weaponSlotCount = 13;
constexpr Field<std::int32_t> totalAmmo(std::uint32_t slot) { return {0x5A0 + 0x1C * slot + 12}; }
// What the rows of the aimed human change, at the widths the game keeps them: the ammunition
// in a slot's clip, the slot in hand, the accuracy, the weapon skill (0 poor, 1 gangster,
// 2 hitman), the fighting style, the money carried, the bloody-traces counter, the walk style.
constexpr Field<std::int32_t> clipAmmo(std::uint32_t slot) { return {0x5A0 + 0x1C * slot + 8}; }
inline constexpr Field<std::uint8_t> currentWeaponSlot{0x718};
inline constexpr Field<std::int32_t> accuracy{0x71A};  // 0..100
inline constexpr Field<std::uint8_t> weaponSkill{0x72C};
inline constexpr Field<std::uint8_t> fightStyle{0x72D};
inline constexpr Field<std::uint32_t> money{0x756};
inline constexpr Field<std::uint32_t> bloodTraces{0x750};  // 0xFFFFFF while traces are left
inline constexpr Field<std::int32_t> walkStyle{0x4D4};
// The proof bits (entity::physicalFlags3; 0xFC proof against all damage), mass and turn mass.
inline constexpr Field<std::uint8_t> proofs{0x42};
inline constexpr Field<float> mass{0x8C};      // 70.0 by default
inline constexpr Field<float> turnMass{0x90};  // 100.0 by default
// Two of the ped's flag bytes: +0x46E (0x04 bleeding, 0x20 Mega-Human) and +0x46F (0x10 leaves
// bloody traces), and the dword the game keeps from +0x46F on (0x800 invisible, 0x10000000
// cannot swim).
inline constexpr Field<std::uint8_t> flags2{0x46E};
inline constexpr Field<std::uint8_t> flags3{0x46F};
inline constexpr Field<std::uint32_t> flags3Dword{0x46F};
inline constexpr std::uint8_t stateInVehicle = 50;
inline constexpr std::uint8_t stateDead = 55;
}  // namespace ped

// A record of the ped's (ped::intentions).
namespace intentions {
inline constexpr Field<Addr> enterTarget{0xE0};  // the vehicle it is about to enter
}  // namespace intentions

namespace vehicle {
// The proof bits (entity::physicalFlags3): 0xBC every proof of the health toggle, 0x10 the
// bit of the heavy toggle.
inline constexpr Field<std::uint8_t> proofs{0x42};
inline constexpr Field<float> mass{0x8C};
inline constexpr Field<float> turnMass{0x90};
inline constexpr Field<std::uint32_t> handlingFlags{0x38C};  // bit 0x20: steer with the back
inline constexpr Field<std::uint32_t> upgradeFlags{0x38E};   // 0x02 hydraulics, 0x08 nitro
inline constexpr Field<std::uint8_t> stateBits{0x428};       // bit 0x10: the engine runs
inline constexpr Field<std::uint8_t> healthGuard{0x42B};     // bit 0x80: kept at full health
inline constexpr Field<std::uint8_t> nitroCharges{0x48A};
// The bomb byte; its bits 0x20 helicopter magnet, 0x08 and 0x10 headlights forced on and off.
inline constexpr Field<std::uint8_t> bomb{0x4A8};
inline constexpr Field<std::uint32_t> lights{0x4A8};
inline constexpr Field<std::uint8_t> doorLock{0x4F8};  // 1 unlocked, 2 locked
inline constexpr Field<std::int32_t> doorLockState{0x4F8};  // the same, read whole
inline constexpr Field<float> wheelSize{0x458};
inline constexpr Field<std::uint16_t> alarm{0x45C};  // 0 off
inline constexpr Field<Addr> towedBy{0x4C4};         // (a trailer) the vehicle towing it
// The wheel states of a four-wheeled and of a two-wheeled vehicle.
inline constexpr std::array<Field<std::uint8_t>, 4> carWheels{{{0x5A5}, {0x5A6}, {0x5A7}, {0x5A8}}};
inline constexpr std::array<Field<std::uint8_t>, 2> bikeWheels{{{0x65C}, {0x65D}}};
inline constexpr Field<float> nitroLevel{0x8A4};  // held below 0 while boosting
inline constexpr Field<std::uint8_t> color1{0x434};
inline constexpr Field<std::uint8_t> color2{0x435};
inline constexpr Field<float> health{0x4C0};
inline constexpr Field<Addr> towed{0x4C8};  // the vehicle this one tows (0: none)
inline constexpr Field<Addr> driver{0x460};
inline constexpr std::array<Field<Addr>, 3> passengers{{{0x464}, {0x468}, {0x46C}}};
inline constexpr Field<float> trackSpeed{0x5A4};  // a locomotive's, along its track, signed
inline constexpr Field<Vec3> moveSpeed{0x44};
// Five further copies of the position, at other places for two-wheelers.
inline constexpr std::array<Field<Vec3>, 5> posCopies{
    {{0x6C0}, {0x724}, {0x750}, {0x77C}, {0x7A8}}};
inline constexpr std::array<Field<Vec3>, 5> bikePosCopies{
    {{0x5FC}, {0x660}, {0x68C}, {0x6B8}, {0x6E4}}};
}  // namespace vehicle

// The multiplayer client's table of players (at playerTableAddr): one entry per player id,
// whose first value is the player's ped (0: no player has the id).
namespace playerEntry {
inline constexpr std::uint32_t size = 0x190;
inline constexpr int lastId = 200;
inline constexpr Field<Addr> ped{0x00};
constexpr Addr of(Addr table, int id) { return table + static_cast<Addr>(id) * size; }
}  // namespace playerEntry

// The game's vehicle pool (its header at the pointer at vehiclePoolAddr): the vehicles lie
// one slot apart from the first slot on; a slot whose model is 0 is empty.
namespace vehiclePool {
inline constexpr Field<Addr> slots{0x00};
inline constexpr Field<std::int32_t> highest{0x0C};  // the highest slot index
inline constexpr std::uint32_t slotSize = 0xA18;
constexpr Addr slot(Addr first, int index) {
  return first + static_cast<Addr>(index) * slotSize;
}
}  // namespace vehiclePool

// The player's wanted record.
namespace wanted {
inline constexpr Field<std::uint32_t> points{0x00};
inline constexpr Field<std::uint32_t> flags{0x1E};  // 0x01 never wanted, 0x04 ignored by all
inline constexpr Field<std::uint8_t> level{0x2C};
}  // namespace wanted

}  // namespace quarnel
