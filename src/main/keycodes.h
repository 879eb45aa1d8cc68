// Key codes of bindings: DirectInput keyboard scan codes (the DIK_ constants under short
// names), the pseudo codes that stand for either side of a modifier or for a mouse button,
// and the binding word itself.
#pragma once

#include <cstdint>

namespace quarnel {

// A binding: high byte = first key, low byte = main key. Equal bytes = the main key alone;
// 0xFFFF = unassigned (code 255 is never down, so it never fires).
using THotkey = std::uint16_t;
inline constexpr THotkey kUnassigned = 0xFFFF;

constexpr std::uint8_t firstKeyOf(THotkey hk) { return static_cast<std::uint8_t>(hk >> 8); }
constexpr std::uint8_t mainKeyOf(THotkey hk) { return static_cast<std::uint8_t>(hk & 0xFF); }
constexpr THotkey makeHotkey(std::uint8_t first, std::uint8_t main) {
  return static_cast<THotkey>(first << 8 | main);
}

// Pseudo codes: never in a device state, interpreted by the tests (240..242) or filled in
// from the mouse by the dispatcher's poll (245..247).
inline constexpr std::uint8_t kcShift = 240;  // either Shift
inline constexpr std::uint8_t kcCtrl = 241;   // either Ctrl
inline constexpr std::uint8_t kcAlt = 242;    // either Alt
inline constexpr std::uint8_t kcLMB = 245;
inline constexpr std::uint8_t kcRMB = 246;
inline constexpr std::uint8_t kcMMB = 247;
inline constexpr std::uint8_t kcNone = 255;

// DirectInput keyboard codes (DIK_*).
namespace dik {
inline constexpr std::uint8_t Escape = 0x01;
inline constexpr std::uint8_t K1 = 0x02, K2 = 0x03, K3 = 0x04, K4 = 0x05, K5 = 0x06, K6 = 0x07,
                              K7 = 0x08, K8 = 0x09, K9 = 0x0A, K0 = 0x0B;
inline constexpr std::uint8_t Minus = 0x0C, Equals = 0x0D, Back = 0x0E, Tab = 0x0F;
inline constexpr std::uint8_t Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15,
                              U = 0x16, I = 0x17, O = 0x18, P = 0x19;
inline constexpr std::uint8_t LBracket = 0x1A, RBracket = 0x1B, Return = 0x1C, LControl = 0x1D;
inline constexpr std::uint8_t A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23,
                              J = 0x24, K = 0x25, L = 0x26;
inline constexpr std::uint8_t Semicolon = 0x27, Apostrophe = 0x28, Grave = 0x29, LShift = 0x2A,
                              Backslash = 0x2B;
inline constexpr std::uint8_t Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31,
                              M = 0x32;
inline constexpr std::uint8_t Comma = 0x33, Period = 0x34, Slash = 0x35, RShift = 0x36,
                              Multiply = 0x37, LMenu = 0x38, Space = 0x39, Capital = 0x3A;
inline constexpr std::uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40,
                              F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
inline constexpr std::uint8_t Numpad7 = 0x47, Numpad8 = 0x48, Numpad9 = 0x49, Subtract = 0x4A,
                              Numpad4 = 0x4B, Numpad5 = 0x4C, Numpad6 = 0x4D, Add = 0x4E,
                              Numpad1 = 0x4F, Numpad2 = 0x50, Numpad3 = 0x51, Numpad0 = 0x52,
                              Decimal = 0x53;
inline constexpr std::uint8_t F11 = 0x57, F12 = 0x58;
inline constexpr std::uint8_t NumpadEnter = 0x9C, RControl = 0x9D, Divide = 0xB5, RMenu = 0xB8;
inline constexpr std::uint8_t Home = 0xC7, Up = 0xC8, Prior = 0xC9, Left = 0xCB, Right = 0xCD,
                              End = 0xCF, Down = 0xD0, Next = 0xD1, Insert = 0xD2,
                              Delete = 0xD3;
}  // namespace dik

}  // namespace quarnel
