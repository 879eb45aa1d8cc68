// The verdict on one cell of the playlist pair's table, the same on the simulated disk and
// under Wine: after a save killed, refused or done, the next load (while a holder is there and
// after it let go) gives the old list or the new one, a save that ran to its end says which,
// and the folder then holds that pair and nothing beside it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "tools/playlist/usertracks.h"

namespace test {

using Tracks = std::vector<std::string>;

// The lists the tables save, of different lengths, so that no file of one fits a file of
// another: A the whole pair at the start, B an earlier save's, C the cell's, D the next save's.
inline const Tracks kPairA = {"C:\\a.mp3"};
inline const Tracks kPairB = {"C:\\Music\\b1.mp3", "C:\\Music\\b2.ogg"};
inline const Tracks kPairC = {"D:\\c1.wav", "D:\\Songs\\c2.mp3", "D:\\Songs\\Old\\c3.wma"};
inline const Tracks kPairD = {"E:\\d1.mp3", "E:\\d2.mp3", "E:\\d3.mp3", "E:\\Last\\d4.ogg"};

// The files directly in the pair's folder, by name.
using Folder = std::map<std::string, std::string>;

// The folder with its names in the one case Windows compares them in: two folders equal so
// hold the same files, whatever spelling made them.
inline Folder namesFolded(const Folder& f) {
  Folder out;
  for (const auto& [name, bytes] : f) out[plat::foldedCase(name)] = bytes;
  return out;
}

// The folder as it holds the pair of `tracks` (in the code page) and nothing else.
inline Folder pairFolder(const Tracks& tracks, unsigned codePage) {
  const auto files = quarnel::encodeUserTracks(tracks, codePage);
  return {{"sa-ufiles.dat", files.paths}, {"sa-utrax.dat", files.index}};
}

// The states a save of B over a whole pair of A leaves when killed before each of its steps,
// the whole pair first, then those the build before's save left; each once. `saveKilled`
// runs the save of B over `whole` killed before the given step, and tells whether it was.
inline std::vector<Folder> earlierBuildStates(unsigned codePage);
inline std::vector<Folder> earlierStates(const Folder& whole,
                                         const std::function<void(const Folder&)>& restore,
                                         const std::function<Folder()>& snapshot,
                                         const std::function<bool(int)>& saveKilled,
                                         unsigned codePage) {
  std::vector<Folder> states = {whole};
  const auto add = [&](const Folder& f) {
    for (const Folder& s : states)
      if (s == f) return;
    states.push_back(f);
  };
  for (int step = 0;; ++step) {
    restore(whole);
    if (!saveKilled(step)) break;
    add(snapshot());
  }
  for (const Folder& f : earlierBuildStates(codePage)) add(f);
  return states;
}

// The folder after each step of the build before's save of B as the path file `name` over
// `f`, where it and the index hold A: its new files written, the old ones set aside, its
// marker naming the path file as the player typed it (`markerName`), then the new ones moved
// in and the rest removed.
inline std::vector<Folder> buildBeforeSave(Folder f, const std::string& name,
                                           const std::string& markerName, unsigned codePage) {
  const auto a = quarnel::encodeUserTracks(kPairA, codePage);
  const auto b = quarnel::encodeUserTracks(kPairB, codePage);
  const std::string index = "sa-utrax.dat";
  std::vector<Folder> out;
  const std::function<void()> steps[] = {
      [&] { f[name + ".new~"] = b.paths; },
      [&] { f[index + ".new~"] = b.index; },
      [&] { f[name + ".old~"] = a.paths, f.erase(name); },
      [&] { f[index + ".old~"] = a.index, f.erase(index); },
      [&] { f[index + ".commit~"] = markerName + "\n"; },
      [&] { f[name] = b.paths, f.erase(name + ".new~"); },
      [&] { f[index] = b.index, f.erase(index + ".new~"); },
      [&] { f.erase(name + ".old~"); },
      [&] { f.erase(index + ".old~"); },
  };
  for (const auto& step : steps) {
    step();
    out.push_back(f);
  }
  return out;
}
// The step of the build before's save from which its marker commits the change.
inline constexpr std::size_t kBuildBeforeCommits = 4;

// The build before's save of B over a whole pair of A, its marker naming the path file as it
// is and in capitals (as a Save dialog gives back what the player typed).
inline std::vector<Folder> earlierBuildStates(unsigned codePage) {
  std::vector<Folder> out;
  for (const char* marker : {"sa-ufiles.dat", "SA-UFILES.DAT"})
    for (const Folder& f :
         buildBeforeSave(pairFolder(kPairA, codePage), "sa-ufiles.dat", marker, codePage))
      out.push_back(f);
  return out;
}

// A marker as a save of this build writes it: the path file's name, then the length and the
// FNV-1a checksum (64 bits, in hexadecimal) of the new path file and of the new index.
inline std::string markerFor(const std::string& name, const std::string& paths,
                             const std::string& index) {
  const auto line = [](const std::string& bytes) {
    std::uint64_t sum = 0xCBF29CE484222325ull;
    for (unsigned char b : bytes) sum = (sum ^ b) * 0x100000001B3ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
    return std::to_string(bytes.size()) + " " + hex + "\n";
  };
  return name + "\n" + line(paths) + line(index);
}

// A state that a save of another path file of the folder left, whose index the pair shares:
// the path file holds A, the other one held A too before its save of B.
struct OtherFileState {
  std::string what;
  Folder folder;
  std::string other;     // the other path file's name on the disk
  bool committed = false;  // its change is committed: opened it reads B, else A
};

// Each step of the build before's save of the other path file, its marker naming it as it is
// and in capitals (`filesAsTyped`: the files too, as the build before moved them on a disk
// that does not alias case; else they keep their name), and this build's save of it done but
// for its marker.
inline std::vector<OtherFileState> otherFileStates(unsigned codePage, bool filesAsTyped) {
  const auto a = quarnel::encodeUserTracks(kPairA, codePage);
  const auto b = quarnel::encodeUserTracks(kPairB, codePage);
  std::vector<OtherFileState> out;
  for (const std::string marker : {"other.dat", "OTHER.DAT"}) {
    const std::string other = filesAsTyped ? marker : "other.dat";
    Folder start = pairFolder(kPairA, codePage);
    start[other] = a.paths;
    const std::vector<Folder> states = buildBeforeSave(start, other, marker, codePage);
    for (std::size_t i = 0; i < states.size(); ++i)
      out.push_back({"the build before's save of " + marker + " after step " +
                         std::to_string(i + 1),
                     states[i], other, i >= kBuildBeforeCommits});
  }
  Folder done = {{"sa-ufiles.dat", a.paths}, {"other.dat", b.paths}, {"sa-utrax.dat", b.index}};
  done["sa-utrax.dat.commit~"] = markerFor("other.dat", b.paths, b.index);
  out.push_back({"this build's save of other.dat done but for its marker", done, "other.dat",
                 true});
  return out;
}

// The spellings Windows takes for the path file sa-ufiles.dat of `folder` (a full path with
// its trailing backslash): `relative` is the folder as a name relative to the current folder
// (of the folder's drive), `shortName` the file's short 8.3 name. `ofAFile`: the spelling
// names the file only while it is there (a short name is given to a file).
struct TypedName {
  std::string what, name;
  bool ofAFile = false;
};
inline std::vector<TypedName> typedNames(const std::string& folder, const std::string& relative,
                                         const std::string& shortName) {
  std::string slashed = folder, capitals = folder, doubled = folder.substr(0, 3);
  for (char& c : slashed)
    if (c == '\\') c = '/';
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (std::size_t i = 3; i < folder.size(); ++i)
    doubled += folder[i] == '\\' ? std::string("\\\\") : std::string(1, folder[i]);
  const std::string drive = folder.substr(0, 2);
  return {
      {"slashes", slashed + "sa-ufiles.dat"},
      {"a slash before the name", folder.substr(0, folder.size() - 1) + "/sa-ufiles.dat"},
      {"a part \".\"", folder + ".\\sa-ufiles.dat"},
      {"a part \"..\"", folder + "Sub\\..\\sa-ufiles.dat"},
      {"doubled separators", doubled + "sa-ufiles.dat"},
      {"capitals", capitals + "SA-UFILES.DAT"},
      {"other letters' case", folder + "Sa-UFiles.Dat"},
      {"a trailing dot", folder + "sa-ufiles.dat."},
      {"a trailing blank", folder + "sa-ufiles.dat "},
      {"trailing dots and blanks", folder + "sa-ufiles.dat. . "},
      {"relative to the current folder", relative + "sa-ufiles.dat"},
      {"relative to the drive's current folder", drive + relative + "sa-ufiles.dat"},
      {"the short name", folder + shortName, true},
  };
}

// Whenever a save stops, each name holds a whole file: the one it held in `state`, the one
// of the pair `before`, or the new one of `saved` (a state of the build before may lack a
// name till it is settled, and is not judged).
inline bool namesHoldWholeFiles(const Folder& state, const Folder& left, const Tracks& before,
                                const Tracks& saved, unsigned codePage) {
  if (!state.count("sa-ufiles.dat") || !state.count("sa-utrax.dat")) return true;
  const Folder old = pairFolder(before, codePage), fresh = pairFolder(saved, codePage);
  for (const char* name : {"sa-ufiles.dat", "sa-utrax.dat"}) {
    const auto it = left.find(name);
    if (it == left.end() || (it->second != state.at(name) && it->second != old.at(name) &&
                             it->second != fresh.at(name)))
      return false;
  }
  return true;
}

// After a step that ran to its end (a save refused or done, a load), both names hold one pair
// together: the old list's, the new one's, or the two files they held before the step. Never
// a file of one beside a file of the other, which the game would read as one list.
inline bool namesHoldOnePair(const Folder& before, const Folder& after, const Tracks& old,
                             const Tracks& saved, unsigned codePage) {
  const auto names = [](const Folder& f) {
    const auto file = [&](const char* name) {
      const auto it = f.find(name);
      return it == f.end() ? std::optional<std::string>() : std::optional(it->second);
    };
    return std::pair{file("sa-ufiles.dat"), file("sa-utrax.dat")};
  };
  const auto now = names(after);
  return now == names(before) || now == names(pairFolder(old, codePage)) ||
         now == names(pairFolder(saved, codePage));
}

// The faults a table found, for its one assertion: how many, the first and the last.
inline std::string faultReport(const std::vector<std::string>& faults) {
  if (faults.empty()) return "";
  return std::to_string(faults.size()) + " faults, the first: " + faults.front() +
         (faults.size() > 1 ? "\nthe last: " + faults.back() : "");
}

inline std::string show(const std::optional<Tracks>& tracks) {
  return tracks ? std::to_string(tracks->size()) + " tracks" : "nothing";
}

struct PairCell {
  std::string what;                       // the cell, for the message
  std::optional<Tracks> before;           // the list the folder held
  Tracks saved;                           // the list the save wrote
  bool killed = false, ok = false;        // the save was killed; it said it saved
  std::string told;                       // the file "Unable to write to " named, if any
  std::string atFault;                    // the file another program held, or read-only
  std::optional<Tracks> whileHeld;        // the load while the holder was there
  std::optional<Tracks> loaded;           // the load after
  bool folderHoldsThatPairAlone = false;  // after the load after
  // Whether two names reach one file (the platform's own judgement).
  std::function<bool(const std::string&, const std::string&)> sameFile;
};

// The file a library's "Unable to write to FILE" names, nothing for another text.
inline std::string unableToWriteFile(const std::string& message) {
  const std::string prefix = "Unable to write to ";
  return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : std::string();
}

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
  // A refusal names the file at fault: the one held or read-only.
  if (!c.killed && !c.ok &&
      (c.told.empty() || c.atFault.empty() || !c.sameFile(c.told, c.atFault)))
    return c.what + "refused, told \"" + c.told + "\"";
  if (c.whileHeld && c.whileHeld != c.loaded)
    return c.what + "the loads with and without the holder differ";
  if (!c.folderHoldsThatPairAlone)
    return c.what + "after the next load the folder holds more or other files";
  return std::nullopt;
}

}  // namespace test
