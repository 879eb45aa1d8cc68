// Game process access. Every operation finds the game window afresh, opens the process with
// full access, reads and writes, and closes the handle before it returns. The few effects that
// run over many ticks keep one handle open in a variable of their own until they end.
//
//   if (!findGameWindow(ByTitle::No)) return;
//   GameHandle game = openGame();
//   Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
//   game.write(ped + ped::health, 100.0f);          // a typed field: the type comes with it
//   game.read<std::uint32_t>(gameAddrs.at(fixed::moneyAddr));
//
// Results of opens, reads and writes are not tested by the callers: a failed read leaves its
// destination as it was, a failed write changes nothing.
//
// No NaN or infinity reaches the game: a typed write of a float, a double, or a block of them
// (a position, a speed, an array) whose value is not finite writes nothing and fails.
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "game/gameaddrs.h"
#include "game/gamefield.h"
#include "game/unitstate.h"
#include "platform/platform.h"

namespace quarnel {

// Whether every float a value carries is finite: a Single or a Double, each element of an
// array, or the parts x, y (and z) of a block such as a position or a speed. Values without
// floats are always finite.
template <class T>
bool allFinite(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(value);
  } else if constexpr (std::is_array_v<T> || requires { std::begin(value); std::end(value); }) {
    for (const auto& element : value)
      if (!allFinite(element)) return false;
    return true;
  } else if constexpr (requires { value.x; value.y; value.z; }) {
    return allFinite(value.x) && allFinite(value.y) && allFinite(value.z);
  } else if constexpr (requires { value.x; value.y; }) {
    return allFinite(value.x) && allFinite(value.y);
  } else {
    return true;
  }
}

// Typed access to the game's memory through a handle somebody else owns.
class GameMemory {
 public:
  GameMemory() = default;
  explicit GameMemory(plat::ProcessHandle handle) : handle_(handle) {}

  plat::ProcessHandle handle() const { return handle_; }
  explicit operator bool() const { return handle_ != 0; }

  bool readBytes(Addr address, void* buffer, std::size_t size) const;
  bool writeBytes(Addr address, const void* data, std::size_t size) const;
  bool writeBytes(Addr address, std::span<const std::uint8_t> bytes) const {
    return writeBytes(address, bytes.data(), bytes.size());
  }
  // Raises the page protection to read-write-execute, writes, and restores the old one.
  bool writeProtected(Addr address, const void* data, std::size_t size) const;

  // Reads into an existing variable; a failed read leaves it as it was (a transfer that
  // failed half-way may have filled part of the buffer, so it goes through a copy).
  template <class T>
  bool readInto(Addr address, T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T read = value;
    if (!readBytes(address, &read, sizeof read)) return false;
    value = read;
    return true;
  }
  // The value at `address`, or `keep` when the read fails.
  template <class T>
  T read(Addr address, T keep = T{}) const {
    readInto(address, keep);
    return keep;
  }
  // Writes nothing (false) when a float of the value is not finite.
  template <class T>
  bool write(Addr address, const T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    return allFinite(value) && writeBytes(address, &value, sizeof value);
  }
  template <class T>
  bool writeProtected(Addr address, const T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    return allFinite(value) && writeProtected(address, &value, sizeof value);
  }

  // The same through a typed field's address: the field gives the type. A value or a named
  // type that differs from the field's does not compile (write<std::uint8_t>(flag, 1) names it).
  template <class T>
  bool readInto(TypedAddr<T> at, T& value) const {
    return readInto(at.address, value);
  }
  template <class T>
  T read(TypedAddr<T> at, std::type_identity_t<T> keep = T{}) const {
    return read<T>(at.address, keep);
  }
  template <class T>
  bool write(TypedAddr<T> at, const std::type_identity_t<T>& value) const {
    return write<T>(at.address, value);
  }
  template <class T>
  bool writeProtected(TypedAddr<T> at, const std::type_identity_t<T>& value) const {
    return writeProtected<T>(at.address, value);
  }
  template <class U, class T>
    requires(!std::is_same_v<U, T>)
  bool readInto(TypedAddr<T>, U&) const = delete;
  template <class U, class T>
    requires(!std::is_same_v<U, T>)
  U read(TypedAddr<T>, U = U{}) const = delete;
  template <class U, class T>
    requires(!std::is_same_v<U, T>)
  bool write(TypedAddr<T>, const U&) const = delete;
  template <class U, class T>
    requires(!std::is_same_v<U, T>)
  bool writeProtected(TypedAddr<T>, const U&) const = delete;

 protected:
  plat::ProcessHandle handle_ = 0;
};

// An open game process handle, closed on every path.
class GameHandle : public GameMemory {
 public:
  GameHandle() = default;
  explicit GameHandle(plat::ProcessHandle handle) : GameMemory(handle) {}
  GameHandle(GameHandle&& other) noexcept : GameMemory(std::exchange(other.handle_, 0)) {}
  GameHandle& operator=(GameHandle&& other) noexcept {
    if (this != &other) {
      close();
      handle_ = std::exchange(other.handle_, 0);
    }
    return *this;
  }
  GameHandle(const GameHandle&) = delete;
  GameHandle& operator=(const GameHandle&) = delete;
  ~GameHandle() { close(); }

  void close();
};

// Unit-level state of the game access.
#define QUARNEL_GAMEACCESS_STATE(X)                                             \
  X(hidden, plat::WindowId, gameHwnd, 0) /* the window the last lookup found */ \
  X(var, std::uint32_t, gamePid, 0)      /* its process id */
QUARNEL_UNIT_STATE(GameAccessUnit, QUARNEL_GAMEACCESS_STATE);
extern GameAccessUnit gameAccessUnit;
#define QUARNEL_GAMEACCESS_NAME(access, type, name, ...) inline auto& name = gameAccessUnit.name;
QUARNEL_GAMEACCESS_STATE(QUARNEL_GAMEACCESS_NAME)
#undef QUARNEL_GAMEACCESS_NAME

enum class ByTitle { No, Yes };

// FindWindow by wndClass, and by wndTitle too with ByTitle::Yes, into gameHwnd (0 = none).
plat::WindowId findGameWindow(ByTitle byTitle);
// The process of `window` (by default the one the last lookup found) into gamePid, opened
// with full access (an empty handle when it cannot be).
GameHandle openGame(plat::WindowId window = gameHwnd);
// Looks the window up by class (and title) and opens its process; an empty handle when
// there is no window.
GameHandle findAndOpenGame(ByTitle byTitle);
// Opens the process of `window` into a handle that touches none of the shared variables.
GameHandle openGameOf(plat::WindowId window);
// The game window exists and is in the foreground.
bool gameInForeground();

// In SA-MP mode only: enables the debug privilege of the program's own process.
void EnableDebugPrivilege(bool value);
// The game reports a mission running; reads through the caller's open handle.
bool OnMission(const GameMemory& game);
// Terminates every process whose executable is named `exeName` (any case); the result of
// the last termination (non-zero = success), 0 when none matched.
int KillProcess(const std::string& exeName);
// Creates a folder with all its missing parents; whether it exists afterwards.
bool MyCreateDir(const std::string& dir);

}  // namespace quarnel
