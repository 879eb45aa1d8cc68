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
// Everything passes one gate. First the game itself: which version a process runs is decided
// once per game process, from the code sites the table knows (gameversion.h), at the first
// access that reads enough of them to tell (a game read too little is refused quietly and
// judged again at its next access, until the sites it could not be read at have stayed the
// same for kUnreadStaysMs: those then count for neither version, and the verdict on the sites
// read holds until one of them reads); a game that is
// not the chosen version, or no version the trainer knows, gets nothing at all from it, and
// nothing is read from it either. Its player is told once per game process, through the
// notice the main window shows after the action that met it. A game that could not be opened
// fails every read and write quietly, as one gone away does.
//
// Then every write in one of three kinds, each with its own check:
// - a field: a value of the game's data or of one of its objects (write, writeBytes). Never
//   below 0x10000 (a field of an object behind a 0 pointer), never into the game's code, never
//   into a block of the trainer's own;
// - a block of the layout table (writeBlock): only into the bytes of the one block it starts in;
// - code (writeCode): only into the game's code (or a constant of the game whose bytes the
//   table knows), never over a block of ours, and only over what the site may hold, the game's
//   own bytes or ours.
// A write the gate refuses writes nothing and fails, as a write into a game gone away does.
// The platform's raw read, write, opening of a process and keystrokes take keys that only the
// gate makes (a keystroke's only for a game it admits), so nothing reaches the game around it;
// a handle comes only with the game of its window (openGame), never paired by hand with
// another game's verdict; and a value goes in as bytes only when it is trivially copyable, so
// that no value with bytes of its own (a vehicle colour's none) is written or read as such.
//
// One action of the player's (a press, a click, a switch) opens a GameAction: after a write of
// it that did not go in, or a game it was refused, the gate writes nothing further for it, so
// that no half-done action goes on and no success message goes into the game for it; nor is
// its cheat code typed.
//
// No NaN or infinity reaches the game: a typed write of a float, a double, or a block of them
// (a position, a speed, an array) whose value is not finite writes nothing and fails.
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// Writes that raise the page protection around themselves, for the game's read-only constants.
enum class Protect : std::uint8_t { no, yes };

// A place of the game's code the trainer writes, and what it may hold before: the game's own
// bytes of the chosen version, or the trainer's. A side left empty is not compared (an operand
// the trainer sets to any value): the site is then written in a game of the chosen version.
struct CodeSite {
  Addr at = 0;
  std::span<const std::uint8_t> own, ours;
  Protect protect = Protect::no;
};

// The lowest address a field is written at: below it lie no game objects, only the fields of
// an object behind a 0 pointer.
inline constexpr Addr kLowestFieldAddr = 0x10000;

// Which game process a handle reaches: its id and its window (an id alone may come back for
// another process once the first has ended).
struct GameId {
  plat::Pid pid = 0;
  plat::WindowId window = 0;
  auto operator<=>(const GameId&) const = default;
};

// What a game process runs, as far as the trainer can tell.
enum class RunningGame : std::uint8_t {
  unreadable,  // too little of its code could be read to tell (not opened, gone away, loading)
  v10,
  v101,
  unknown,  // its code agrees with neither version
};

// Typed access to the game's memory through a handle somebody else owns (a GameHandle).
class GameMemory {
 public:
  GameMemory() = default;

  explicit operator bool() const { return handle_ != 0; }
  const GameId& id() const { return id_; }
  // The game behind the handle runs the chosen version (decided once per game process; false
  // for a game that could not be opened or read). Asks without telling anybody.
  bool runsChosenVersion() const;
  // The key to type into the game's window, while the gate lets anything into the game: it
  // runs the chosen version, and no write of the action open now failed (a cheat code typed
  // reaches the game as a write does). None otherwise; a refusal is noted and told as any
  // other.
  std::optional<plat::KeystrokeKey> keystrokes() const;
  // The gate refuses the game behind the handle: it runs the version not chosen, or none the
  // trainer knows, and its player hears of it through the notice. A window whose read or write
  // this refused tells nothing of its own (not a read that failed, not a game gone away): the
  // notice is the answer. False for a game that could not be opened or read. Tells nobody.
  bool refused() const;

  // `size` bytes from `buffer` on, an array of trivially copyable values (bytes, a record of
  // the game's own layout). Fails, leaving the buffer as it was, in a game the gate admits
  // nothing into.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  bool readBytes(Addr address, T* buffer, std::size_t size) const {
    return readRaw(address, buffer, size);
  }

  // --- Fields ---
  template <class T>
    requires std::is_trivially_copyable_v<T>
  bool writeBytes(Addr address, const T* data, std::size_t size) const {
    return writeField(address, data, size, Protect::no);
  }
  bool writeBytes(Addr address, std::span<const std::uint8_t> bytes) const {
    return writeBytes(address, bytes.data(), bytes.size());
  }
  // Raises the page protection to read-write-execute, writes, and restores the old one.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  bool writeProtected(Addr address, const T* data, std::size_t size) const {
    return writeField(address, data, size, Protect::yes);
  }

  // --- Blocks of the trainer's own (the layout table, gameblocks.h) ---
  // Into the block that holds `address`, and into no byte past its end. A pair of values the
  // game reads together is one block written at once.
  bool writeBlock(Addr address, std::span<const std::uint8_t> bytes) const;
  template <class T>
    requires(!std::is_convertible_v<const T&, std::span<const std::uint8_t>>)
  bool writeBlock(Addr address, const T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    return allFinite(value) && writeBlock(address, std::span(bytes, sizeof value));
  }

  // --- Code ---
  // `bytes` at the site, in the game's code, whose site holds one of its sides.
  bool writeCode(const CodeSite& site, std::span<const std::uint8_t> bytes) const;
  // Whether writeCode would write `size` bytes at the site now (by default the length of its
  // longer side): for an action that writes more than the site (a routine before its hook)
  // and must write none of it where the site is not ours. It only asks: a site it refuses is
  // not noted in the action open now (the caller, which writes nothing there, decides what
  // follows), and only a game the gate refuses is, as at any access to it.
  bool codeWritable(const CodeSite& site, std::size_t size = 0) const;
  // An operand of the game's code that the trainer sets to any value of its own.
  template <class T>
  bool writeOperand(Addr at, const T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    return writeCode({at}, std::span(bytes, sizeof value));
  }

  // Reads into an existing variable; a failed read leaves it as it was (a transfer that
  // failed half-way may have filled part of the buffer, so it goes through a copy).
  template <class T>
  bool readInto(Addr address, T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T read = value;
    if (!readRaw(address, &read, sizeof read)) return false;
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
    return allFinite(value) && writeField(address, &value, sizeof value, Protect::no);
  }
  template <class T>
  bool writeProtected(Addr address, const T& value) const {
    static_assert(std::is_trivially_copyable_v<T>);
    return allFinite(value) && writeField(address, &value, sizeof value, Protect::yes);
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

 private:
  // Only a GameHandle opens the game of a window, and pairs its handle with that game.
  friend class GameHandle;
  // Opens every process named so, to end it.
  friend int KillProcess(const std::string& exeName);

  plat::ProcessHandle handle_ = 0;
  GameId id_;

  // What the game behind the handle runs, as far as the gate can tell.
  RunningGame running() const;
  // The game is the chosen version: anything may be read and written, by the rules of each
  // kind. Refused otherwise, noted in the action open now and told once per game.
  bool admitted() const;
  static bool actionGoesOn();
  static plat::ProcessOpenKey openKey() { return {}; }
  bool readRaw(Addr address, void* buffer, std::size_t size) const;
  bool writeField(Addr address, const void* data, std::size_t size, Protect protect) const;
  // The one place that writes into the game; each kind above checks before it comes here.
  bool put(Addr address, const void* data, std::size_t size, Protect protect) const;
};

// One action of the player's, open while it runs (actions opened inside it belong to it).
class GameAction {
 public:
  GameAction();
  ~GameAction();
  GameAction(const GameAction&) = delete;
  GameAction& operator=(const GameAction&) = delete;

  // Every write of the action went in (true while it wrote nothing).
  bool allWent() const { return !failed_; }

  // The action open now, or nullptr.
  static GameAction* current();
  // What the gate notes of each write (and of a game it refuses).
  void noteWrite(bool went) { failed_ = failed_ || !went; }

 private:
  GameAction* outer_;
  bool failed_;
};

// While it lives, writes belong to no action: a message that reports the failure of its action
// still goes into the game after the write that failed.
class OutsideAction {
 public:
  OutsideAction();
  ~OutsideAction();
  OutsideAction(const OutsideAction&) = delete;
  OutsideAction& operator=(const OutsideAction&) = delete;

 private:
  GameAction* suspended_;
};

// What the player is told of a game the gate refuses.
enum class GameNotice : std::uint8_t {
  otherVersion,  // the game runs the version not chosen
  unknownGame,   // the game's code agrees with neither version
};
// Where the gate posts a notice, once per game process, with the game it tells of: the main
// window shows it when the action that met the game has ended. Nothing is told without a
// handler.
void setGameNoticeHandler(void (*post)(GameNotice, const GameId&));
// Whether the game a notice tells of still runs (its window, of its process): a notice held
// while a box was open shows only then; the next game is another process, told anew.
bool gameStillRuns(const GameId& game);

// Whether the bytes at `address` equal `bytes`; none when they cannot be read.
std::optional<bool> holdsAt(const GameMemory& game, Addr address,
                            std::span<const std::uint8_t> bytes);
// The bytes at `address` equal `bytes` (false when they cannot be read).
inline bool holds(const GameMemory& game, Addr address, std::span<const std::uint8_t> bytes) {
  return holdsAt(game, address, bytes).value_or(false);
}
// `found` begins with `side` (an empty side begins nothing).
bool beginsWith(std::span<const std::uint8_t> found, std::span<const std::uint8_t> side);

// An open game process handle, closed on every path.
class GameHandle : public GameMemory {
 public:
  GameHandle() = default;
  // The process of `window` opened with full access (an empty handle when it cannot be), for
  // that game: its process id and its window.
  explicit GameHandle(plat::WindowId window);
  GameHandle(GameHandle&& other) noexcept {
    handle_ = std::exchange(other.handle_, 0);
    id_ = std::exchange(other.id_, {});
  }
  GameHandle& operator=(GameHandle&& other) noexcept {
    if (this != &other) {
      close();
      handle_ = std::exchange(other.handle_, 0);
      id_ = std::exchange(other.id_, {});
    }
    return *this;
  }
  GameHandle(const GameHandle&) = delete;
  GameHandle& operator=(const GameHandle&) = delete;
  ~GameHandle() { close(); }

  void close();
};

// What a game process runs, once decided. A verdict that rests on part of its code holds only
// while the sites that stayed unread for it (`unreadAt`) stay so: once one reads, the game is
// judged again.
struct GameVerdict {
  RunningGame game = RunningGame::unreadable;
  std::vector<Addr> unreadAt;
};
using GameVerdicts = std::map<GameId, GameVerdict>;
using GamesTold = std::set<GameId>;
// The sites of a game not judged yet that could not be read, and since when the same ones.
struct UnreadSince {
  std::vector<Addr> sites;
  std::uint64_t since = 0;
};
using GamesUnread = std::map<GameId, UnreadSince>;

// Unit-level state of the game access.
#define QUARNEL_GAMEACCESS_STATE(X)                                                          \
  X(hidden, plat::WindowId, gameHwnd, 0) /* the window the last lookup found */              \
  X(var, std::uint32_t, gamePid, 0)      /* its process id */                                \
  X(hidden, GameVerdicts, gameVerdicts)  /* what each game process runs, once decided */     \
  X(hidden, GamesTold, gamesTold)        /* the games whose player was told of a refusal */  \
  X(hidden, GamesUnread, gamesUnread)    /* the games not judged yet, where they read not */ \
  X(var, std::uint32_t, wrongVersionToldPid, 0) /* the game last told to be the other version */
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
