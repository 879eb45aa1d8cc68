/*
 * Holds two constant tables that pair key codes with the labels shown for them, and hands each out
 * as a read-only span. The first table covers the keys that can be the first key of a binding,
 * including the combined codes kcShift, kcCtrl and kcAlt. The second covers the main keys, from
 * digits and letters through the numpad and arrows to three mouse buttons. The header asks that
 * both tables stay in code order, and leaves code 255 out of both.
 */
#include "resources/keynames.h"

#include <array>

#include "main/keycodes.h"

namespace quarnel {
namespace {

using namespace dik;

// The element type and size are deduced from the initializers, so adding an entry grows the table
// with no count to change. Each entry must be spelled KeyName{...} so that the deduction sees a
// single type. The left and right modifiers get their own labels alongside the combined ones.
constexpr std::array kFirstKeyNames = {
    KeyName{Tab, "TAB"},       KeyName{LControl, "LCTRL"}, KeyName{LShift, "LSHIFT"},
    KeyName{RShift, "RSHIFT"}, KeyName{LMenu, "LALT"},     KeyName{RControl, "RCTRL"},
    KeyName{RMenu, "RALT"},    KeyName{kcShift, "SHIFT"},  KeyName{kcCtrl, "CTRL"},
    KeyName{kcAlt, "ALT"},
};

// Labels are short display forms: Prior shows as "PgUp", Next as "PgDn" and Multiply as "Num *".
// The mouse buttons kcLMB, kcRMB and kcMMB sit among the keyboard keys, so a binding's main key
// may be a mouse button.
constexpr std::array kMainKeyNames = {
    KeyName{K1, "1"},           KeyName{K2, "2"},          KeyName{K3, "3"},
    KeyName{K4, "4"},           KeyName{K5, "5"},          KeyName{K6, "6"},
    KeyName{K7, "7"},           KeyName{K8, "8"},          KeyName{K9, "9"},
    KeyName{K0, "0"},           KeyName{Minus, "-"},       KeyName{Equals, "="},
    KeyName{Back, "BackSpace"}, KeyName{Q, "Q"},           KeyName{W, "W"},
    KeyName{E, "E"},            KeyName{R, "R"},           KeyName{T, "T"},
    KeyName{Y, "Y"},            KeyName{U, "U"},           KeyName{I, "I"},
    KeyName{O, "O"},            KeyName{P, "P"},           KeyName{LBracket, "["},
    KeyName{RBracket, "]"},     KeyName{Return, "Enter"},  KeyName{A, "A"},
    KeyName{S, "S"},            KeyName{D, "D"},           KeyName{F, "F"},
    KeyName{G, "G"},            KeyName{H, "H"},           KeyName{J, "J"},
    KeyName{K, "K"},            KeyName{L, "L"},           KeyName{Semicolon, ";"},
    KeyName{Apostrophe, "'"},   KeyName{Grave, "`"},       KeyName{Backslash, "\\"},
    KeyName{Z, "Z"},            KeyName{X, "X"},           KeyName{C, "C"},
    KeyName{V, "V"},            KeyName{B, "B"},           KeyName{N, "N"},
    KeyName{M, "M"},            KeyName{Comma, ","},       KeyName{Period, "."},
    KeyName{Slash, "/"},        KeyName{Multiply, "Num *"}, KeyName{Space, "Space"},
    KeyName{F1, "F1"},          KeyName{F2, "F2"},         KeyName{F3, "F3"},
    KeyName{F4, "F4"},          KeyName{F5, "F5"},         KeyName{F6, "F6"},
    KeyName{F7, "F7"},          KeyName{F8, "F8"},         KeyName{F9, "F9"},
    KeyName{F10, "F10"},        KeyName{Numpad7, "Num 7"}, KeyName{Numpad8, "Num 8"},
    KeyName{Numpad9, "Num 9"},  KeyName{Subtract, "Num -"}, KeyName{Numpad4, "Num 4"},
    KeyName{Numpad5, "Num 5"},  KeyName{Numpad6, "Num 6"}, KeyName{Add, "Num +"},
    KeyName{Numpad1, "Num 1"},  KeyName{Numpad2, "Num 2"}, KeyName{Numpad3, "Num 3"},
    KeyName{Numpad0, "Num 0"},  KeyName{Decimal, "Num ."}, KeyName{F11, "F11"},
    KeyName{F12, "F12"},        KeyName{Divide, "Num /"},  KeyName{Home, "Home"},
    KeyName{Up, "Up"},          KeyName{Prior, "PgUp"},    KeyName{Left, "Left"},
    KeyName{Right, "Right"},    KeyName{End, "End"},       KeyName{Down, "Down"},
    KeyName{Next, "PgDn"},      KeyName{Insert, "Insert"}, KeyName{Delete, "Delete"},
    KeyName{kcLMB, "LMB"},      KeyName{kcRMB, "RMB"},     KeyName{kcMMB, "MMB"},
};

}  // namespace

// The span views the constexpr array itself, which has static storage. The span and the
// string_view names in it therefore stay valid for the whole program, and nothing is copied.
std::span<const KeyName> firstKeyNames() { return kFirstKeyNames; }
// Same as above, over the main-key table.
std::span<const KeyName> mainKeyNames() { return kMainKeyNames; }

}  // namespace quarnel
