// The verdict on one cell of the playlist pair's table, the same on the simulated disk and
// under Wine: after a save killed, refused or done, the next load (while a holder is there and
// after it let go) gives the old list or the new one, a save that ran to its end says which,
// and the folder then holds that pair and nothing beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test {

using Tracks = std::vector<std::string>;

// The lists the tables save, of different lengths, so that no file of one fits a file of
// another: A the whole pair at the start, B an earlier save's, C the cell's, D the next save's.
inline const Tracks kPairA = {"C:\\a.mp3"};
inline const Tracks kPairB = {"C:\\Music\\b1.mp3", "C:\\Music\\b2.ogg"};
inline const Tracks kPairC = {"D:\\c1.wav", "D:\\Songs\\c2.mp3", "D:\\Songs\\Old\\c3.wma"};
inline const Tracks kPairD = {"E:\\d1.mp3", "E:\\d2.mp3", "E:\\d3.mp3", "E:\\Last\\d4.ogg"};

inline std::string show(const std::optional<Tracks>& tracks) {
  return tracks ? std::to_string(tracks->size()) + " tracks" : "nothing";
}

struct PairCell {
  std::string what;                       // the cell, for the message
  std::optional<Tracks> before;           // the list the folder held
  Tracks saved;                           // the list the save wrote
  bool killed = false, ok = false;        // the save was killed; it said it saved
  std::string told;                       // what a refused save told the player
  std::vector<std::string> pairFiles;     // "Unable to write to " names one of these
  std::optional<Tracks> whileHeld;        // the load while the holder was there
  std::optional<Tracks> loaded;           // the load after
  bool folderHoldsThatPairAlone = false;  // after the load after
};

// The first thing the cell found wrong, or nothing.
inline std::optional<std::string> pairCellFault(const PairCell& c) {
  const auto oldOrNew = [&](const std::optional<Tracks>& t) {
    return t == c.before || t == c.saved;
  };
  if (c.whileHeld && !oldOrNew(c.whileHeld))
    return c.what + "the load with the holder there gives " + show(c.whileHeld);
  if (!oldOrNew(c.loaded)) return c.what + "the next load gives " + show(c.loaded);
  if (!c.killed && c.loaded != (c.ok ? std::optional<Tracks>(c.saved) : c.before))
    return c.what + (c.ok ? "saved, " : "refused, ") + "the next load gives " + show(c.loaded);
  bool namesOne = false;
  for (const std::string& file : c.pairFiles)
    namesOne = namesOne || c.told == "Unable to write to " + file;
  if (!c.killed && !c.ok && !namesOne) return c.what + "refused, told \"" + c.told + "\"";
  if (c.whileHeld && c.whileHeld != c.loaded)
    return c.what + "the loads with and without the holder differ";
  if (!c.folderHoldsThatPairAlone)
    return c.what + "after the next load the folder holds more or other files";
  return std::nullopt;
}

}  // namespace test
