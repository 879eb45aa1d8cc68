// libFuzzer target: the user-track pair over any two files, with whatever a half-done save of
// this build or of the earlier one leaves beside them, loaded and saved while moves, deletes
// and writes succeed, are refused or are cut short by a kill.
//
// Input: byte 0 chooses the system code page (fuzz::kCodePages); byte 1 the files there are
// (bit 0 the path file, 1 the index, 2 the path file's new file, 3 the index's, 4 the path
// file's old file, 5 the index's, 6 another path file of the folder, 7 its new file); byte 2
// the marker beside the index: bits 0-2 its kind (none; a commit naming the path file; one
// naming the other path file; a commit of the path file cut short at byte 3's length; the
// earlier build's marker naming the path file; its marker naming the other one; a commit
// naming kBadNames[byte 3]; the bytes of the path file's old file as they are), bits 3-4
// what its first line of files commits and bits 5-6 what its second one does (Committed),
// bit 7 the path file's name in capitals in a commit or an earlier build's marker naming it
// (the other one's too in its earlier build's marker); bytes 4-7 the calls that
// change the disk which the platform refuses (bit i of the little-endian word: the load's
// call i for i < 16, the save's call i - 16 else); byte 8 a kill (bit 6 set: none; else from
// call bits 0-5 of the save when bit 7 is set, of the load when not); byte 9: bit 0 the save
// starts from the disk as the input left it rather than as the load left it, bits 1-2 what
// the killed call does when it is a write (nothing; a prefix of the data under the name's
// ".tmp~"; the data over the file in place, cut short), bit 3 the platform's cut-short
// writes (".tmp~") of the pair's names, new files and marker there too, bits 4-7 how many
// sixteenths of a cut-short write got through; bytes 10, 11 and 12 what the load and the save
// meet in the folder (bit i for kControlled[i]): a file another program holds without sharing
// (nothing reads, writes, moves or deletes it), a read-only file (the attribute goes with it
// when it moves), a name whose files cannot be read (a program opens each file there as it
// comes); byte 13: bits 0-1, 2-3 and 4-5 the same three for kControlled[8] and [9], bit 6
// the other path file's old file is there; byte 14: a folder stands in the place of
// kControlled[byte 14 - 1] (none for 0 or past them), taking the file's place; byte 15 the
// spelling of the path file's name the load and the save are given (kSpellings, by its
// remainder); then nine lengths of two bytes (little-endian, each cut to what there is) of the
// path file, the index, their new files, their old files, the other path file, its new file
// (both under the marker's name when it gives one of kBadNames) and its old file, then their
// bytes one after the other. The disk takes names as Windows does: without case, a slash for
// a backslash, "." and ".." and each part's trailing dots and blanks as the system resolves
// them, a relative name in the current folder C:\Quarnel, and a device's name (NUL, CON,
// COM1.txt, ...) in any folder as that device.
// Then:
// - nothing crashes, and the sanitizers see nothing;
// - the pair reads as nothing exactly when a whole record's length is negative or reaches
//   past the path file's end, and otherwise as one name per whole record, each as this
//   target reads its piece: at most 512 bytes of it, as UTF-16LE up to its first NUL when
//   the path file holds a zero byte, else as 8-bit text through the code page with a last
//   run of exactly two backslashes made one;
// - the names that the code page holds, written in the editor's form, read back the same, but
//   for a last backslash that follows exactly one other, which loses one of the two;
// - the files say which pair is whole (wholePair below, this target's own account): a load
//   gives that pair or nothing while a call is refused, and that pair once none is, the
//   folder then holding it alone, but for the other path file's own files (and all there is
//   while a proven marker of the other path file stands);
// - at no moment of a load or a save does either name hold anything but a whole file: the
//   one it held, the whole pair's, or the save's new one; and after a load or a save that no
//   kill stopped and no refused call met, both names hold one of these pairs together, never
//   a file of one beside a file of another (which the game would read as one list);
// - after a save (refused calls, a kill, whatever it said) a load without faults finds the
//   old pair or the new one, byte for byte and alone as above: the new one when the save
//   said it saved. A refusal names a file of the pair, its new or old files or the marker, or
//   the path file as it was given (a failed load: no list); beside a proven marker of the
//   other path file the save is refused naming that path file (or the file held that keeps
//   the marker from being told), and changes nothing. Every spelling of the path file gives the same. A save whose
//   marker cannot be read back (its name unreadable), neither killed nor refused a call,
//   commits nothing: it says so, and the old pair stays.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "platform/sim/codepages.h"
#include "platform/utf8.h"
#include "tools/playlist/usertracks.h"
#include "ui/codepage.h"
#include "ui/convert.h"

namespace {

using fuzz::check;
using namespace quarnel;

using File = std::optional<std::string>;  // a file's bytes, nothing when it is missing
using Disk = std::map<std::string, std::string>;

const std::string kFolder = "C:\\Quarnel\\User Files\\";
const std::string kPathsName = "sa-ufiles.dat";
const std::string kPaths = kFolder + kPathsName;
const std::string kIndex = trackIndexFile(kPaths);
const std::string kMarker = kIndex + ".commit~";
const std::string kOtherName = "other.dat";
const std::string kOther = kFolder + kOtherName;

// What the input's pieces are, in their order.
enum Piece { kP, kI, kPNew, kINew, kPOld, kIOld, kQ, kQNew, kQOld, kPieces };
const std::string kPieceFile[kPieces] = {kPaths, kIndex, kPaths + ".new~", kIndex + ".new~",
                                         kPaths + ".old~", kIndex + ".old~", kOther,
                                         kOther + ".new~", kOther + ".old~"};
// The files the input may hold, make read-only, put a folder in the place of, or whose names
// it may make unreadable.
const std::string kControlled[10] = {kPaths, kIndex, kPaths + ".new~", kIndex + ".new~",
                                     kMarker, kOther, kPaths + ".old~", kIndex + ".old~",
                                     kOther + ".new~", kOther + ".old~"};
// The path file's name as the load and the save may be given it: each the same file.
const std::string kSpellings[] = {
    kPaths,
    "C:/Quarnel/User Files/sa-ufiles.dat",
    "c:\\QUARNEL\\USER FILES\\SA-UFILES.DAT",
    kPaths + ".",
    kPaths + " . ",
    "User Files\\sa-ufiles.dat",
    "C:User Files\\.\\sa-ufiles.dat",
    "C:\\Quarnel\\\\User Files\\Sub\\..\\sa-ufiles.dat",
};

// Names a commit may give that are no plain file name of the marker's folder, and some that
// are (`plain`), none of them the path file's but for the case.
struct MarkerName {
  std::string name;
  bool plain;
};
const MarkerName kBadNames[] = {
    {"../x", false},
    {"..", false},
    {".", false},
    {"", false},
    {"..\\sa-ufiles.dat", false},
    {"C:sa-ufiles.dat", false},
    {"C:\\Quarnel\\User Files\\sa-ufiles.dat", false},
    {"/sa-ufiles.dat", false},
    {"sa-ufiles.dat.", false},
    {"sa-ufiles.dat ", false},
    {"sa-ufiles?.dat", false},
    {"sa|ufiles.dat", false},
    {"sa\tufiles.dat", false},
    {"sa-ufiles.dat\r", false},
    {std::string(256, 'a'), false},
    {std::string(255, 'a'), true},
    {[] {
       std::string s;
       for (int i = 0; i < 256; ++i) s += "\xC3\xA9";
       return s;
     }(),
     false},
    {[] {
       std::string s;
       for (int i = 0; i < 255; ++i) s += "\xC3\xA9";
       return s;
     }(),
     true},
    {"Sa-UFiles.Dat", true},
    {"x.dat", true},
    {"NUL", false},
    {"nul.txt", false},
    {"Com1.dat", false},
    {"CON .dat", false},
    {"CONIN$", false},
    {"lpt9", false},
    {"CONSOLE.dat", true},
    {"COM10", true},
    {"sa-utrax.dat", false},
    {"SA-UTRAX.DAT", false},
    {"nul.dat", false},
};

// The devices Windows has in every folder: a name of one, with any extension and blanks
// before it, is the device.
const std::string_view kDevices[] = {"con",  "prn",  "aux",  "nul",  "conin$", "conout$",
                                     "com0", "com1", "com2", "com3", "com4",   "com5",
                                     "com6", "com7", "com8", "com9", "lpt0",   "lpt1",
                                     "lpt2", "lpt3", "lpt4", "lpt5", "lpt6",   "lpt7",
                                     "lpt8", "lpt9", "com\xC2\xB9", "com\xC2\xB2", "com\xC2\xB3",
                                     "lpt\xC2\xB9", "lpt\xC2\xB2", "lpt\xC2\xB3"};

bool isDevice(std::string_view part) {
  std::string base = plat::foldedCase(part.substr(0, part.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return std::find(std::begin(kDevices), std::end(kDevices), base) != std::end(kDevices);
}

// The one name Windows takes a path for: a relative one in the current folder C:\Quarnel,
// parts split at either slash, "." dropped, ".." one part up (never above the drive), each
// part without its trailing dots and blanks, letters folded; a device's name anywhere is the
// device.
std::string windowsKey(std::string_view given) {
  std::string path(given);
  const bool drive = path.size() >= 2 && path[1] == ':';
  if (!(drive && path.size() >= 3 && (path[2] == '\\' || path[2] == '/')))
    path = "C:\\Quarnel\\" + path.substr(drive ? 2 : 0);
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("\\/", from), path.size());
    std::string part(path.substr(from, end - from));
    from = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.size() > 1) parts.pop_back();
      continue;
    }
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
    if (!part.empty()) parts.push_back(plat::foldedCase(part));
  }
  if (!parts.empty() && isDevice(parts.back())) return "\\\\.\\" + parts.back();
  std::string key;
  for (const std::string& part : parts) key += (key.empty() ? "" : "\\") + part;
  return key;
}
bool deviceKey(const std::string& key) { return key.rfind("\\\\.\\", 0) == 0; }

// Files in memory, their names taken as Windows takes them, whose changing calls the input
// refuses, one by one or all from a kill on; a killed write may leave what Windows' own write
// leaves. Files may be held by another program, read-only, or under a name whose files cannot
// be read; a folder may stand where a file would. After every changing call the watcher looks
// at the disk.
class FaultyDisk : public fuzz::MemoryPlatform {
 public:
  std::uint16_t refused = 0;  // bit i: the i-th changing call is refused
  std::optional<int> killAt;  // every changing call from this one on is refused
  int torn = 0;               // what the killed write leaves: 0 nothing, 1 ".tmp~", 2 in place
  int tornSixteenths = 0;     // how much of it got through
  int calls = 0;
  bool faulted = false;  // a call was refused, or a file was held or read-only, since the start
  bool refusedCall = false;  // a changing call was refused (the input's or a kill's)
  std::set<std::string> held, readOnly, unreadable, folders;  // by key
  void (*watch)(FaultyDisk&) = nullptr;

  // A run of calls: those the input refuses, its kill, and the files of kControlled it holds,
  // makes read-only, or whose names it makes unreadable (bit i for kControlled[i]), and the
  // one a folder stands in the place of (-1: none); nothing held and nothing read-only that
  // is not there, and no folder where a file is.
  void start(std::uint16_t refusedCalls, std::optional<int> kill, std::uint16_t holds = 0,
             std::uint16_t readOnlyFiles = 0, std::uint16_t unreadableNames = 0,
             int folderAt = -1) {
    refused = refusedCalls;
    killAt = kill;
    calls = 0;
    held.clear(), readOnly.clear(), unreadable.clear(), folders.clear();
    for (std::size_t i = 0; i < std::size(kControlled); ++i) {
      const std::string key = windowsKey(kControlled[i]);
      if (holds >> i & 1 && files.count(key)) held.insert(key);
      if (readOnlyFiles >> i & 1 && files.count(key)) readOnly.insert(key);
      if (unreadableNames >> i & 1) unreadable.insert(key);
    }
    if (folderAt >= 0 && static_cast<std::size_t>(folderAt) < std::size(kControlled)) {
      const std::string key = windowsKey(kControlled[folderAt]);
      if (!files.count(key)) folders.insert(key);
    }
    faulted = !held.empty() || !readOnly.empty() || !unreadable.empty() || !folders.empty();
    refusedCall = false;
  }

  bool fileExists(const std::string& p) override {
    const std::string k = windowsKey(p);
    return deviceKey(k) || files.count(k) != 0;
  }
  bool directoryExists(const std::string& p) override { return folders.count(windowsKey(p)) != 0; }
  std::optional<std::uint64_t> fileSize(const std::string& p) override {
    const std::string k = windowsKey(p);
    return deviceKey(k) ? std::optional<std::uint64_t>(0) : MemoryPlatform::fileSize(k);
  }
  std::optional<std::string> readFile(const std::string& p) override {
    const std::string k = windowsKey(p);
    if (deviceKey(k)) return std::string();
    if (held.count(k) || unreadable.count(k)) return std::nullopt;
    return MemoryPlatform::readFile(k);
  }
  std::optional<std::string> readFileExclusive(const std::string& p) override { return readFile(p); }
  bool isReadOnly(const std::string& p) override {
    const std::string k = windowsKey(p);
    return readOnly.count(k) && files.count(k);
  }
  bool deleteFile(const std::string& p) override {
    const std::string k = windowsKey(p);
    if (!allowed() || held.count(k) || readOnly.count(k) || deviceKey(k)) return watched(false);
    return watched(files.erase(k) != 0);
  }
  bool writeFile(const std::string& p, std::string_view d) override {
    const std::string k = windowsKey(p);
    const int call = calls;
    if (!allowed()) {
      if (killAt && call == *killAt) cutShort(p, d);
      return watched(false);
    }
    if (deviceKey(k)) return watched(true);
    if (held.count(k) || readOnly.count(k) || folders.count(k)) return watched(false);
    files[k] = std::string(d);
    return watched(true);
  }
  bool overwriteFile(const std::string& p, std::string_view d) override {
    const std::string k = windowsKey(p);
    if (!allowed() || held.count(k) || readOnly.count(k) || folders.count(k)) return watched(false);
    if (!deviceKey(k)) files[k] = std::string(d);
    return watched(true);
  }
  // MoveFileEx replacing an existing target: the target holds the old file or the moved one,
  // never nothing. A read-only target is not replaced, nor is a folder; a moved file keeps
  // its attribute.
  bool moveFile(const std::string& from, const std::string& to) override {
    const std::string f = windowsKey(from), t = windowsKey(to);
    if (!allowed() || deviceKey(f) || deviceKey(t)) return watched(false);
    const auto it = files.find(f);
    if (it == files.end() || held.count(f) || held.count(t) || folders.count(t) ||
        (f != t && readOnly.count(t) && files.count(t)))
      return watched(false);
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[t] = std::move(bytes);
    if (readOnly.erase(f)) readOnly.insert(t);
    return watched(true);
  }
  // As Windows opens them: a device is itself, every other name its full path's text.
  std::optional<std::string> fullPath(const std::string& p) override {
    const std::string k = windowsKey(p);
    if (deviceKey(k)) return k;
    return MemoryPlatform::fullPath(p);
  }
  bool sameFile(const std::string& a, const std::string& b) override {
    return windowsKey(a) == windowsKey(b);
  }

 private:
  bool allowed() {
    const int call = calls++;
    const bool refuse = (killAt && call >= *killAt) || (call < 16 && (refused >> call & 1));
    faulted = faulted || refuse;
    refusedCall = refusedCall || refuse;
    return !refuse;
  }
  bool watched(bool result) {
    if (watch) watch(*this);
    return result;
  }
  // The write the kill stopped half way: its temporary file, or the file itself when it was
  // being written in place (room taken first, then the data over the old bytes).
  void cutShort(const std::string& p, std::string_view d) {
    const std::size_t through = d.size() * static_cast<std::size_t>(tornSixteenths) / 16;
    const std::string k = windowsKey(p);
    if (deviceKey(k) || held.count(k) || readOnly.count(k) || folders.count(k)) return;
    if (torn == 1) {
      files[windowsKey(p + ".tmp~")] = std::string(d.substr(0, through));
    } else if (torn == 2) {
      std::string& file = files[k];
      if (file.size() < d.size()) file.resize(d.size(), '\0');
      file.replace(0, through, d.substr(0, through));
    }
  }
};

// --- The reading, as this target reads the files itself.

std::int32_t int32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(value);
}

bool fits(std::string_view paths, std::string_view index) {
  std::int64_t at = 0;
  for (std::size_t i = 0; i < index.size() / 12; ++i) {
    const std::int32_t length = int32At(index, i * 12 + 4);
    if (length < 0 || at + length > static_cast<std::int64_t>(paths.size())) return false;
    at += length;
  }
  return true;
}

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16LE up to the first NUL character; an odd last byte is a character of its own with a
// zero high half; a surrogate without its other half is U+FFFD, as Windows converts it.
std::string wideName(std::string_view piece) {
  std::vector<std::uint32_t> units;
  for (std::size_t i = 0; i < piece.size(); i += 2) {
    const std::uint32_t low = static_cast<unsigned char>(piece[i]);
    const std::uint32_t high = i + 1 < piece.size() ? static_cast<unsigned char>(piece[i + 1]) : 0;
    if (low == 0 && high == 0) break;
    units.push_back(low | high << 8);
  }
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t c = units[i];
    const bool lead = c >= 0xD800 && c <= 0xDBFF;
    if (lead && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

// The name as it reads back from the editor's form: a last run of exactly two backslashes
// is one.
std::string readBack(std::string name) {
  const std::size_t last = name.rfind('\\');
  if (last == std::string::npos) return name;
  std::size_t run = 1;
  while (run <= last && name[last - run] == '\\') ++run;
  if (run == 2) name.erase(last, 1);
  return name;
}

std::optional<std::vector<std::string>> readPair(std::string_view paths, std::string_view index,
                                                 unsigned codePage) {
  if (!fits(paths, index)) return std::nullopt;
  const bool wide = paths.find('\0') != std::string_view::npos;
  std::vector<std::string> names;
  std::size_t at = 0;
  for (std::size_t i = 0; i < index.size() / 12; ++i) {
    const auto length = static_cast<std::size_t>(int32At(index, i * 12 + 4));
    // The reader's own rule, decided here apart from the program: a name takes at most 512
    // bytes of its piece, and the next piece starts after the whole length. The input itself
    // is read whole.
    const std::string_view piece = paths.substr(at, std::min<std::size_t>(length, 512));
    at += length;
    names.push_back(wide ? wideName(piece) : readBack(sim::ansiToUtf8(piece, codePage)));
  }
  return names;
}

// A name the editor's form gives back: every character in the code page, no NUL, and its
// written text no longer than the reader takes.
bool keepsItsForm(const std::string& name, unsigned codePage) {
  const std::string bytes = ui::utf8ToAnsi(name, codePage);
  return ui::ansiToUtf8(bytes, codePage) == name && name.find('\0') == std::string::npos &&
         ui::utf8ToAnsi(trackText(name), codePage).size() <= kMaxTrackBytes;
}

// --- The disk, as this target reads what a save left on it.

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t sum = 0xCBF29CE484222325ull;
  for (unsigned char b : bytes) sum = (sum ^ b) * 0x100000001B3ull;
  return sum;
}

std::string hex16(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// How a commit's line gives its file: that of the new file, that of the name, the new file's
// length with a checksum one off, the new file's checksum with a length one more.
enum Committed { kOfNew, kOfName, kSumOff, kSizeOff };

std::string committedLine(std::string_view bytes, int how) {
  std::uint64_t size = bytes.size(), sum = fnv1a(bytes);
  if (how == kSumOff) sum ^= 1;
  if (how == kSizeOff) ++size;
  return std::to_string(size) + " " + hex16(sum) + "\n";
}

// The file a name reaches on a disk of files by key: a device reads as nothing at all.
File at(const Disk& disk, const std::string& name) {
  const std::string key = windowsKey(name);
  if (deviceKey(key)) return std::string();
  const auto it = disk.find(key);
  return it == disk.end() ? std::nullopt : File(it->second);
}

void put(Disk& disk, const std::string& name, const File& file) {
  if (file) disk[windowsKey(name)] = *file;
  else disk.erase(windowsKey(name));
}

void drop(Disk& disk, const std::string& name) { disk.erase(windowsKey(name)); }

struct Line {
  std::uint64_t size = 0, sum = 0;
};
struct ParsedCommit {
  std::string name;
  Line paths, index;
};

bool plainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
    return false;
  if (ui::codePointCount(name) > 255 || isDevice(name) || plat::equalsNoCase(name, "sa-utrax.dat"))
    return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return false;
  return true;
}

std::optional<Line> parseLine(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view size = line.substr(0, blank), sum = line.substr(blank + 1);
  if (size.empty() || size.size() > 12 || sum.size() != 16) return std::nullopt;
  Line out;
  for (char c : size) {
    if (c < '0' || c > '9') return std::nullopt;
    out.size = out.size * 10 + static_cast<unsigned>(c - '0');
  }
  for (char c : sum) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    out.sum = out.sum << 4 | static_cast<unsigned>(digit);
  }
  return out;
}

// A marker of this build: three lines, the path file's plain name, then the length and the
// checksum of each file it commits.
std::optional<ParsedCommit> parseCommit(std::string_view text) {
  if (text.size() > 1024) return std::nullopt;
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() != 3 || !plainFileName(lines[0])) return std::nullopt;
  const auto paths = parseLine(lines[1]), index = parseLine(lines[2]);
  if (!paths || !index) return std::nullopt;
  return ParsedCommit{std::string(lines[0]), *paths, *index};
}

bool proves(const File& file, const Line& line) {
  return file && file->size() == line.size && fnv1a(*file) == line.sum;
}

// What a load without faults makes of the disk. A commit of this build is proven when each
// of its two files stands under its name or as its new file; proven and naming the path file
// (in any case), its new files take their names; proven and naming another path file, nothing
// moves while one of its files is yet to take its name, and once both stand it commits nothing
// more. The earlier build's marker (a plain name and a line end) commits its path file's
// change, this path file's (in any case) or another one's: its new files take the names left
// empty. Any other marker commits nothing. The marker goes, then the old files the earlier
// build set aside take the names still empty (the other path file's too, when its marker
// named it), and whatever stands beside the pair goes (of the other path file named, its new
// and old files).
struct Whole {
  Disk after;                 // the disk then
  File paths, index;          // the pair its names hold
  bool othersMarker = false;  // a proven marker of another path file stands: nothing moves
  std::string otherPaths;     // that path file
};

Whole wholePair(const Disk& disk) {
  Whole w;
  Disk d = disk;
  const auto finish = [&] {
    w.after = d;
    w.paths = at(d, kPaths);
    w.index = at(d, kIndex);
    return w;
  };
  std::vector<std::string> names = {kPaths, kIndex};
  bool carried = false;
  std::optional<std::string> earlierOther;  // the other path file an earlier marker names
  if (const File marker = at(d, kMarker)) {
    if (const auto commit = parseCommit(*marker)) {
      const bool ours = plat::equalsNoCase(commit->name, kPathsName);
      const std::string paths = ours ? kPaths : kFolder + commit->name;
      // Each file of the commit: its name holds it (0), its new file does (1), or neither.
      const auto stepOf = [&](const std::string& name, const Line& line) {
        return proves(at(d, name), line) ? 0 : proves(at(d, name + ".new~"), line) ? 1 : 2;
      };
      const int steps[] = {stepOf(paths, commit->paths), stepOf(kIndex, commit->index)};
      if (steps[0] != 2 && steps[1] != 2) {
        if (!ours && (steps[0] != 0 || steps[1] != 0)) {
          w.othersMarker = true;
          w.otherPaths = paths;
          return finish();
        }
        if (ours)
          for (int i = 0; i < 2; ++i)
            if (steps[i] == 1) put(d, names[i], at(d, names[i] + ".new~"));
        carried = ours;
      }
    } else if (marker->size() > 1 && marker->back() == '\n' &&
               plainFileName(std::string_view(*marker).substr(0, marker->size() - 1))) {
      const std::string named = marker->substr(0, marker->size() - 1);
      const bool ours = plat::equalsNoCase(named, kPathsName);
      if (!ours) earlierOther = kFolder + named;
      for (const std::string& name : {ours ? kPaths : *earlierOther, kIndex})
        if (!at(d, name)) put(d, name, at(d, name + ".new~"));
    }
    drop(d, kMarker);
  }
  if (earlierOther) names.push_back(*earlierOther);
  if (!carried)
    for (const std::string& name : names)
      if (!at(d, name)) put(d, name, at(d, name + ".old~"));
  for (const std::string& name : names)
    for (const char* left : {".new~", ".old~"}) drop(d, name + left);
  for (const std::string& name : {kPaths, kIndex})
    for (const char* left : {".tmp~", ".new~.tmp~"}) drop(d, name + left);
  drop(d, kMarker + ".tmp~");
  return finish();
}

// Reads the next piece of `rest` whose length the two bytes at `lengths` give.
std::string piece(std::string_view& rest, const std::uint8_t* lengths) {
  const std::size_t size = std::min<std::size_t>(lengths[0] | lengths[1] << 8, rest.size());
  const std::string out(rest.substr(0, size));
  rest.remove_prefix(size);
  return out;
}

// The states either name may take now: each name's files, nothing where it is missing.
File allowedPaths[3], allowedIndex[3];
bool holdsWholeFile(const File& file, const File (&allowed)[3]) {
  return std::find(std::begin(allowed), std::end(allowed), file) != std::end(allowed);
}
void watchNames(FaultyDisk& disk) {
  check(holdsWholeFile(at(disk.files, kPaths), allowedPaths));
  check(holdsWholeFile(at(disk.files, kIndex), allowedIndex));
}
// Both names together hold one of the pairs: never a file of one beside a file of another.
bool holdsOnePair(const Disk& disk) {
  const File paths = at(disk, kPaths), index = at(disk, kIndex);
  for (int i = 0; i < 3; ++i)
    if (paths == allowedPaths[i] && index == allowedIndex[i]) return true;
  return false;
}
// A file a refusal may name: one of the pair, their new and old files, the marker, the other
// path file's, as the name given reaches them.
bool ofThePair(const std::string& file) {
  for (const std::string& name : kControlled)
    if (windowsKey(file) == windowsKey(name)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::writeDictionaryIfAsked({kPathsName + "\n", kOtherName + "\n", "\\\\", "\\", ".mp3", ".wma",
                                ".wav", ".ogg", std::string(2, '\0')});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FaultyDisk& disk = fuzz::MemoryPlatform::installed<FaultyDisk>();
  constexpr std::size_t kHeader = 16 + kPieces * 2;
  if (size < kHeader) return 0;
  disk.codePage = fuzz::kCodePages[data[0] % std::size(fuzz::kCodePages)];
  const std::uint8_t marker = data[2], markerArg = data[3];
  const std::uint32_t refused = data[4] | data[5] << 8 | data[6] << 16 |
                                static_cast<std::uint32_t>(data[7]) << 24;
  const std::uint8_t kill = data[8], flags = data[9];
  const std::uint16_t holds = data[10] | (data[13] & 3) << 8;
  const std::uint16_t readOnly = data[11] | (data[13] >> 2 & 3) << 8;
  const std::uint16_t unreadable = data[12] | (data[13] >> 4 & 3) << 8;
  const std::uint16_t present = data[1] | (data[13] >> 6 & 1) << kQOld;
  const int folderAt = data[14] - 1;
  const std::string& spelling = kSpellings[data[15] % std::size(kSpellings)];
  std::string_view rest(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  std::string pieces[kPieces];
  for (int i = 0; i < kPieces; ++i) pieces[i] = piece(rest, data + 16 + 2 * i);
  const std::string &paths = pieces[kP], &index = pieces[kI];

  // The reading.
  const auto tracks = decodeUserTracks(paths, index, disk.codePage);
  const auto ownTracks = readPair(paths, index, disk.codePage);
  check(tracks.has_value() == fits(paths, index));
  check(tracks == ownTracks);
  std::vector<std::string> kept, keptBack;
  if (ownTracks) {
    check(ownTracks->size() == index.size() / 12);
    for (const std::string& name : *ownTracks) {
      if (keepsItsForm(name, disk.codePage)) {
        kept.push_back(name);
        keptBack.push_back(readBack(name));
      }
    }
  }
  const UserTrackFiles fresh = encodeUserTracks(kept, disk.codePage);
  check(fresh.paths.find('\0') == std::string::npos);
  check(readPair(fresh.paths, fresh.index, disk.codePage) == keptBack);
  check(decodeUserTracks(fresh.paths, fresh.index, disk.codePage) == keptBack);

  // The disk as a half-done save may leave it; the other path file's pieces stand under the
  // name a commit gives, when it gives one of kBadNames.
  const bool badName = (marker & 7) == 6;
  const std::string& named = (marker & 7) == 2 ? kOtherName
                             : badName         ? kBadNames[markerArg % std::size(kBadNames)].name
                                               : kPathsName;
  const bool namesQ = (marker & 7) == 2 || badName;
  disk.files.clear();
  for (int i = 0; i < kPieces; ++i) {
    const std::string file = !badName ? kPieceFile[i]
                             : i == kQ ? kFolder + named
                             : i == kQNew ? kFolder + named + ".new~"
                                          : kPieceFile[i];
    if (present >> i & 1) put(disk.files, file, pieces[i]);
  }
  if (flags & 0x08)
    for (const std::string& name : {kPaths, kPaths + ".new~", kIndex, kIndex + ".new~", kMarker})
      put(disk.files, name + ".tmp~", pieces[kPNew].substr(0, pieces[kPNew].size() / 2));
  const auto line = [&](Piece name, Piece fresh, int how) {
    return committedLine(pieces[how == kOfName ? name : fresh], how);
  };
  const bool capitals = marker & 0x80;
  const std::string commit =
      (capitals && !namesQ ? std::string("SA-UFILES.DAT") : named) + "\n" +
      line(namesQ ? kQ : kP, namesQ ? kQNew : kPNew, marker >> 3 & 3) +
      line(kI, kINew, marker >> 5 & 3);
  switch (marker & 7) {
    case 1: case 2: case 6: put(disk.files, kMarker, commit); break;
    case 3: put(disk.files, kMarker, commit.substr(0, markerArg % commit.size())); break;
    case 4: put(disk.files, kMarker, (capitals ? "SA-UFILES.DAT" : kPathsName) + "\n"); break;
    case 5: put(disk.files, kMarker, (capitals ? "OTHER.DAT" : kOtherName) + "\n"); break;
    case 7: put(disk.files, kMarker, pieces[kPOld]); break;
    default: break;
  }
  if ((marker & 7) == 6) {
    const MarkerName& bad = kBadNames[markerArg % std::size(kBadNames)];
    check(plainFileName(bad.name) == bad.plain);
  }
  // A folder in a file's place: the file is not there.
  if (folderAt >= 0 && static_cast<std::size_t>(folderAt) < std::size(kControlled))
    drop(disk.files, kControlled[folderAt]);
  const Disk raw = disk.files;
  const Whole whole = wholePair(raw);
  const auto wholeList =
      whole.paths && whole.index ? readPair(*whole.paths, *whole.index, disk.codePage) : std::nullopt;
  check(wholePair(whole.after).after == whole.after);

  // A load with faults gives the whole pair or nothing; one without, the whole pair alone.
  allowedPaths[0] = at(raw, kPaths), allowedPaths[1] = whole.paths, allowedPaths[2] = whole.paths;
  allowedIndex[0] = at(raw, kIndex), allowedIndex[1] = whole.index, allowedIndex[2] = whole.index;
  disk.watch = watchNames;
  const std::optional<int> killLoad =
      !(kill & 0x40) && !(kill & 0x80) ? std::optional<int>(kill & 0x3F) : std::nullopt;
  disk.torn = 0;
  disk.start(static_cast<std::uint16_t>(refused), killLoad, holds, readOnly, unreadable,
             folderAt);
  LoadFailure failure;
  const auto loaded = loadUserTracks(spelling, &failure);
  check(!loaded || loaded == wholeList);
  check(loaded || ofThePair(failure.file));
  if (!disk.refusedCall) check(holdsOnePair(disk.files));
  if (disk.faulted) {
    disk.start(0, std::nullopt);
    check(loadUserTracks(kPaths) == wholeList);
  } else {
    check(loaded == wholeList);
  }
  check(disk.files == whole.after);

  // A save with faults, then a load without: the old pair or the new, alone.
  if (flags & 0x01) disk.files = raw;
  const File newPaths = fresh.paths, newIndex = fresh.index;
  allowedPaths[2] = newPaths;
  allowedIndex[2] = newIndex;
  const std::optional<int> killSave =
      !(kill & 0x40) && (kill & 0x80) ? std::optional<int>(kill & 0x3F) : std::nullopt;
  disk.torn = flags >> 1 & 3;
  disk.tornSixteenths = flags >> 4;
  disk.start(static_cast<std::uint16_t>(refused >> 16), killSave, holds, readOnly, unreadable,
             folderAt);
  // Beside the other path file's proven marker, a save is refused naming that path file,
  // unless a file that would tell (the marker, a file it commits) cannot be read now.
  bool saved = false;
  try {
    check(!saveUserTracks(spelling, kept));
    saved = true;
  } catch (const ui::LibraryError& e) {
    const std::string prefix = "Unable to write to ";
    check(e.message().rfind(prefix, 0) == 0 && ofThePair(e.message().substr(prefix.size())));
    // Refused for another reason beside such a marker: a file that would tell is held.
    const std::string named = windowsKey(e.message().substr(prefix.size()));
    if (whole.othersMarker) check(disk.held.count(named) || disk.unreadable.count(named));
  } catch (const OtherSaveUnfinished& e) {
    check(whole.othersMarker && windowsKey(e.pathFile()) == windowsKey(whole.otherPaths));
  }
  watchNames(disk);
  if (!disk.refusedCall) check(holdsOnePair(disk.files));
  disk.torn = 0;
  disk.start(0, std::nullopt);
  const auto after = loadUserTracks(kPaths);
  Disk freshDisk = whole.after;
  put(freshDisk, kPaths, fresh.paths);
  put(freshDisk, kIndex, fresh.index);
  if (whole.othersMarker) {
    check(!saved);
    check(disk.files == whole.after);
  }
  check(disk.files == whole.after || disk.files == freshDisk);
  check(after == (disk.files == freshDisk ? std::optional(keptBack) : wholeList));
  if (saved) check(disk.files == freshDisk);
  // Only a marker read back as written commits: one whose name reads nothing never does.
  if ((unreadable >> 4 & 1) && !killSave && (refused >> 16) == 0) {
    check(!saved);
    check(disk.files == whole.after);
  }
  disk.watch = nullptr;
  return 0;
}
