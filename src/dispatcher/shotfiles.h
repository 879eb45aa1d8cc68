// The files of the screenshot and replay rows: the screenshot's name from a clock, the game's
// replay under the documents folder, the numbered copies, and the cursor that steps through
// the copies.
//
//   shotStamp(clock())                       // "5.3.2026 7-04-09-37"
//   saveDir + screenshotName(stamp, true)    // "...\Screenshot 5.3.2026 7-04-09-37.jpg"
//   copyToDir + replayCopyName(3)            // "...\replay3.rep"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/unitstate.h"
#include "platform/platform.h"

namespace quarnel {

// Where the screenshot row takes the time of its file name from; tests fix it.
using Clock = std::function<plat::LocalTime()>;
Clock systemClock();  // the platform's local time

// Unit-level state of the screenshot and replay rows.
#define QUARNEL_SHOTS_STATE(X)                                                                \
  X(var, std::string, replayFile) /* the copy rows 357 and 358 chose, without its folder */ \
  X(hidden, int, replayNo, 0)     /* the number the last replay copy tried */               \
  X(hidden, Clock, shotClock, systemClock())
QUARNEL_UNIT_STATE(ShotsUnit, QUARNEL_SHOTS_STATE);
extern ShotsUnit shotsUnit;
#define QUARNEL_SHOTS_NAME(access, type, name, ...) inline auto& name = shotsUnit.name;
QUARNEL_SHOTS_STATE(QUARNEL_SHOTS_NAME)
#undef QUARNEL_SHOTS_NAME

// The user's documents folder with its trailing separator, as the shell names it; empty
// when the shell cannot name it.
std::string GetMyDocuments();
// The game's replay file; empty when the documents folder has no name.
std::string gameReplayPath();

// FormatDateTime("d.m.yyyy h-nn-ss-z"): day, month, hour and milliseconds without leading
// zeros, minutes and seconds with two digits, the year with four.
std::string shotStamp(const plat::LocalTime& t);
// "Screenshot " + the stamp + ".bmp" or ".jpg".
std::string screenshotName(const std::string& stamp, bool jpeg);

// The game's replay below the documents folder (with its trailing separator).
inline constexpr const char* kGameReplay = "GTA San Andreas User Files\\replay.rep";
// "replay" + n + ".rep".
std::string replayCopyName(int n);
inline constexpr const char* kReplayMask = "*.rep";

// FormatDateTime("dd.mm.yyyy h:nn:ss") with the user's time separator for the colons.
std::string replayTimeText(const plat::LocalTime& t, char timeSeparator);

// What a screenshot or a replay copy cut short (the program killed while writing it) left
// under its temporary name in `dir` (with its trailing backslash): every shot and copy has a
// name of its own, so nothing else would ever take it away. The rows drop them before they
// write into the folder, and the program's start drops those of both folders.
inline constexpr const char* kCutShotMask = "Screenshot *.tmp~";
inline constexpr const char* kCutCopyMask = "replay*.rep.tmp~";
void dropCutWrites(const std::string& dir, const char* mask);
void dropCutWritesAtStart();

// The user's order of texts, ignoring case: <0, 0 or >0.
using TextOrder = std::function<int(const std::string&, const std::string&)>;

// The names sorted in `order`.
void sortNames(std::vector<std::string>& names, const TextOrder& order);

enum class ReplayStep { Next, Previous };
// The copy the cursor moves to in the sorted `names` (not empty): the first name when
// `current` is empty or not among them (compared ignoring case), else the following or
// preceding name, wrapping round at the ends.
std::string stepReplay(const std::vector<std::string>& names, const std::string& current,
                       ReplayStep step, const TextOrder& order);

}  // namespace quarnel
