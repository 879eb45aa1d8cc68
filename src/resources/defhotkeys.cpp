/*
 * Defines the default hotkey for every hotkey slot as one constant table, indexed directly by slot
 * number, with index 0 a placeholder so that slot 1 is element 1. Each entry is built by
 * makeHotkey from two DirectInput key codes: a first key, which is a Ctrl, Shift, Alt or Tab key
 * or the main key itself, and the main key. Small constexpr helpers name that first key, so a row
 * reads as the key combinations it holds. The whole table is checked against the slot count when
 * compiling, then copied into the exported defHotkeys array.
 */
#include "resources/defhotkeys.h"

namespace quarnel {
namespace {

using namespace dik;

// A hotkey of a single key: the same code is passed as both parts, so alone(F7) is makeHotkey(F7,
// F7) and no second key has to be held.
constexpr THotkey alone(std::uint8_t key) { return makeHotkey(key, key); }
// Tab held with the main key: tab(K1) is makeHotkey(Tab, K1), the default of slot 126.
constexpr THotkey tab(std::uint8_t key) { return makeHotkey(Tab, key); }
// The Ctrl helpers keep the left and right keys apart, so lctrl(K1) for slot 1 and rctrl(K1) for
// slot 11 are two distinct defaults.
constexpr THotkey lctrl(std::uint8_t key) { return makeHotkey(LControl, key); }
constexpr THotkey rctrl(std::uint8_t key) { return makeHotkey(RControl, key); }
constexpr THotkey lshift(std::uint8_t key) { return makeHotkey(LShift, key); }
constexpr THotkey rshift(std::uint8_t key) { return makeHotkey(RShift, key); }
// LMenu and RMenu are the left and right Alt keys as DirectInput names them.
constexpr THotkey lalt(std::uint8_t key) { return makeHotkey(LMenu, key); }
constexpr THotkey ralt(std::uint8_t key) { return makeHotkey(RMenu, key); }
// The unassigned value fills slot 0 and slots 236, 238 and 239. Those are the only entries that
// repeat, so every other default is a combination no other slot uses.
constexpr THotkey none = kUnassigned;

// Ten slots a line; no two defaults are equal apart from the three unassigned slots.
constexpr auto kDefaults = std::to_array<THotkey>({
    none,  // slot 0 does not exist
    // 1-10
    lctrl(K1), lctrl(K2), lctrl(K3), lctrl(K4), lctrl(K5), lctrl(K6), lctrl(K7), lctrl(K8),
    lctrl(K9), lctrl(K0),
    // 11-20
    rctrl(K1), rctrl(K2), rctrl(K3), rctrl(K4), rctrl(A), rctrl(S), rctrl(D), rctrl(F),
    rctrl(G), rctrl(H),
    // 21-30
    rctrl(J), rctrl(K), rctrl(L), rctrl(Z), rctrl(X), rctrl(C), rctrl(V), rctrl(B), rctrl(N),
    rctrl(M),
    // 31-40
    rctrl(K5), rctrl(K6), rctrl(K7), lshift(K2), lshift(K3), lshift(K4), lshift(K5),
    lshift(K6), lshift(K7), lshift(K8),
    // 41-50
    lshift(K9), lshift(K0), rshift(K1), rshift(K2), lshift(K1), rshift(K3), rshift(K4),
    rshift(K5), rshift(K6), rshift(K7),
    // 51-60
    rshift(K8), rshift(K9), rshift(K0), rshift(LBracket), rshift(RBracket), rshift(Q),
    rshift(W), rshift(E), rshift(R), rshift(T),
    // 61-70
    rshift(Y), rshift(U), rshift(I), rshift(O), rshift(P), rshift(A), rshift(S), rshift(D),
    rshift(F), rshift(G),
    // 71-80
    rshift(H), rshift(J), rshift(K), rshift(L), rshift(Z), rshift(X), lshift(H), lshift(J),
    lshift(Q), lshift(W),
    // 81-90
    lshift(E), lshift(R), lshift(T), lshift(Y), lshift(U), lshift(I), lshift(O), lshift(P),
    lshift(A), lshift(S),
    // 91-100
    lshift(D), rshift(C), rshift(V), rshift(B), rshift(N), rshift(M), rctrl(Q), rctrl(W),
    rctrl(E), rctrl(R),
    // 101-110
    rctrl(T), rctrl(Y), rctrl(U), rctrl(I), rctrl(O), rctrl(P), lshift(F), lshift(G),
    rctrl(K8), rctrl(K9),
    // 111-120
    lshift(K), lshift(L), lshift(Z), lshift(X), lshift(B), lalt(K1), lalt(K2), lalt(K3),
    lalt(K4), lalt(K5),
    // 121-130
    lalt(K6), lalt(K7), lalt(K8), lalt(K9), lalt(K0), tab(K1), tab(K2), tab(K3), tab(K4),
    tab(K5),
    // 131-140
    tab(K6), tab(K7), tab(K8), tab(K9), tab(K0), lshift(C), lshift(V), lshift(M), lshift(N),
    tab(Q),
    // 141-150
    tab(W), tab(E), tab(R), tab(RBracket), tab(LBracket), tab(T), tab(Y), tab(P), tab(G),
    lalt(Z),
    // 151-160
    tab(H), lalt(X), lalt(C), tab(J), tab(K), tab(L), tab(Z), tab(X), tab(B), tab(N),
    // 161-170
    tab(M), lalt(R), lalt(T), ralt(K), ralt(L), ralt(RBracket), ralt(LBracket), lalt(Y),
    ralt(Comma), ralt(Period),
    // 171-180
    lalt(U), lalt(I), lalt(O), lalt(P), lalt(G), lalt(H), lalt(J), lalt(B), lalt(N), lalt(M),
    // 181-190
    lalt(Slash), ralt(R), ralt(T), ralt(Y), alone(F7), alone(F8), alone(F9), alone(F10),
    ralt(S), ralt(I),
    // 191-200
    ralt(Numpad5), ralt(Numpad0), ralt(A), ralt(U), ralt(D), ralt(G), ralt(H), ralt(J),
    ralt(Z), ralt(X),
    // 201-210
    ralt(C), ralt(V), ralt(B), ralt(N), ralt(M), ralt(Semicolon), ralt(Apostrophe),
    alone(Return), alone(F11), alone(F12),
    // 211-220
    rctrl(Slash), lctrl(Q), lctrl(W), lctrl(E), lctrl(R), lctrl(T), lctrl(Y), alone(F4),
    lctrl(U), lctrl(I),
    // 221-230
    lctrl(O), lctrl(P), lctrl(A), lctrl(S), lctrl(D), lctrl(F), lctrl(G), lctrl(H), lctrl(J),
    lctrl(K),
    // 231-240
    lctrl(L), lctrl(Semicolon), lctrl(Apostrophe), lctrl(Numpad4), lalt(Numpad8), none,
    rshift(Numpad1), none, none, lalt(Numpad9),
    // 241-250
    rshift(Numpad2), ralt(Slash), lctrl(X), lctrl(C), lctrl(V), lctrl(B), lctrl(N), lctrl(M),
    lctrl(Comma), alone(End),
    // 251-260
    alone(Prior), alone(Next), alone(Home), alone(Equals), alone(Minus), alone(Back),
    alone(Backslash), alone(Numpad7), alone(Numpad8), alone(Numpad9),
    // 261-270
    alone(Delete), alone(Insert), lctrl(Period), lctrl(Slash), ralt(Numpad7), ralt(Numpad8),
    rctrl(Numpad7), rctrl(Numpad5), rctrl(Numpad2), rctrl(Numpad4),
    // 271-280
    rctrl(Numpad6), rctrl(Numpad1), rctrl(Numpad3), rctrl(Numpad9), rctrl(Multiply),
    rctrl(Divide), rctrl(F10), ralt(Q), ralt(W), rshift(Numpad4),
    // 281-290
    rshift(Numpad5), rshift(Numpad6), rshift(Numpad3), ralt(Numpad6), ralt(Numpad4),
    ralt(Numpad3), ralt(Numpad2), ralt(Numpad1), ralt(O), ralt(P),
    // 291-300
    lalt(Numpad3), rctrl(Numpad0), ralt(Numpad9), lalt(Numpad1), lalt(Numpad2),
    rshift(Numpad7), rshift(Numpad8), lalt(Numpad4), lalt(Numpad5), lctrl(Numpad1),
    // 301-310
    lctrl(Numpad2), rctrl(Decimal), lctrl(Numpad3), rshift(Numpad0), rshift(Decimal),
    rshift(Apostrophe), rshift(Semicolon), rshift(Slash), rshift(Period), lalt(Numpad6),
    // 311-320
    lalt(Numpad7), lctrl(Numpad5), lctrl(Numpad8), lctrl(Numpad9), lalt(Decimal),
    alone(Decimal), lctrl(Numpad6), rctrl(Apostrophe), rctrl(Comma), rctrl(Period),
    // 321-330
    rctrl(LBracket), rctrl(RBracket), rctrl(Semicolon), rshift(Comma), rshift(Backslash),
    rshift(Equals), rshift(Minus), rctrl(Backslash), rctrl(Equals), rctrl(Minus),
    // 331-340
    tab(Numpad1), ralt(K1), ralt(K8), ralt(K2), ralt(K3), ralt(K9), ralt(K0), ralt(K4),
    ralt(K5), lctrl(LBracket),
    // 341-350
    lctrl(RBracket), lshift(LBracket), lshift(RBracket), lshift(Comma), alone(F6),
    alone(Divide), ralt(Minus), ralt(Decimal), lshift(Apostrophe), lshift(Period),
    // 351-360
    lshift(Slash), rctrl(F8), rctrl(F9), lshift(Semicolon), lctrl(Numpad7), lctrl(Numpad0),
    rshift(F6), rshift(F7), rshift(F12), lctrl(Decimal),
    // 361-370
    tab(Numpad2), tab(Numpad3), tab(Numpad4), rctrl(F4), tab(Numpad5), tab(Numpad6),
    tab(Numpad7), tab(Numpad9), tab(Numpad8), tab(Numpad0),
    // 371-378
    tab(Decimal), tab(Multiply), tab(Divide), tab(Subtract), tab(Add), rctrl(Subtract),
    rctrl(Add), ralt(Subtract),
});
// to_array takes its length from the list itself. The rows end at slot 378, so this holds only
// when kHotkeySlots is 378. Adding or dropping an entry without changing the slot count, or the
// reverse, stops the build here rather than shifting every later slot's default.
static_assert(kDefaults.size() == kHotkeySlots + 1);

}  // namespace

// The exported table has the same element type and length as kDefaults, so it is an
// element-for-element copy, read by slot number. defHotkeys[0] is the unassigned placeholder, not
// a real slot.
const std::array<THotkey, kHotkeySlots + 1> defHotkeys = kDefaults;

}  // namespace quarnel
