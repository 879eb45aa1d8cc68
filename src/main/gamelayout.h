// The game's object layout (version 1.0 offsets, the same in 1.01): one namespace per kind
// of game object, naming its fields at their offsets.
#pragma once

#include <array>
#include <cstdint>

namespace quarnel {

namespace entity {
inline constexpr std::uint32_t matrix = 0x14;    // pointer to the matrix below
inline constexpr std::uint32_t model = 0x22;     // 16-bit model id
inline constexpr std::uint32_t interior = 0x2F;  // byte
inline constexpr std::uint32_t lastTouched = 0xC0;  // pointer to the entity last touched
}  // namespace entity

namespace matrix {
inline constexpr std::uint32_t right = 0x00;    // three floats each
inline constexpr std::uint32_t forward = 0x10;
inline constexpr std::uint32_t up = 0x20;
inline constexpr std::uint32_t pos = 0x30;
inline constexpr std::uint32_t posX = 0x30, posY = 0x34, posZ = 0x38;
}  // namespace matrix

namespace ped {
inline constexpr std::uint32_t state = 0x530;   // 50 in a vehicle, 55 dead
inline constexpr std::uint32_t moveState = 0x534;
inline constexpr std::uint32_t health = 0x540;  // float
inline constexpr std::uint32_t armour = 0x548;  // float
inline constexpr std::uint32_t heading = 0x558; // float, radians
inline constexpr std::uint32_t heading2 = 0x55C; // float, radians: the second heading value
inline constexpr std::uint32_t vehicle = 0x58C; // pointer
inline constexpr std::uint32_t aimedPed = 0x79C; // pointer
inline constexpr std::uint32_t stateInVehicle = 50;
inline constexpr std::uint32_t stateDead = 55;
}  // namespace ped

namespace vehicle {
inline constexpr std::uint32_t color1 = 0x434;  // byte
inline constexpr std::uint32_t color2 = 0x435;  // byte
inline constexpr std::uint32_t health = 0x4C0;  // float
inline constexpr std::uint32_t moveSpeed = 0x44;  // three floats
// Five further copies of the position (three floats each), at other places for two-wheelers.
inline constexpr std::array<std::uint32_t, 5> posCopies{0x6C0, 0x724, 0x750, 0x77C, 0x7A8};
inline constexpr std::array<std::uint32_t, 5> bikePosCopies{0x5FC, 0x660, 0x68C, 0x6B8, 0x6E4};
}  // namespace vehicle

}  // namespace quarnel
