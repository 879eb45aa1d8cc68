// libFuzzer target: the user-track pair over any two files, with whatever a half-done save
// leaves beside them, loaded and saved while moves, deletes and writes succeed or fail.
//
// Input: byte 0 chooses the system code page (fuzz::kCodePages); byte 1 the files beside the
// pair (bit 0 the path file's new file, bit 1 the index's, bit 2 the path file's old file,
// bit 3 the index's, bits 4-5 the marker: none, whole, cut short, naming another path file of
// the folder; bit 6 the path file missing, bit 7 the index missing); bytes 2-5 the calls that
// change the disk which the platform refuses (bit i of the little-endian word: the load's
// call i for i < 16, the save's call i - 16 else); byte 6 a kill (bit 6 set: none; else
// before call bits 0-5 of the save when bit 7 is set, of the load when not); then six
// lengths of two bytes (little-endian, each cut to what there is) of the index, the path
// file, the two new files and the two old ones, then their bytes one after the other.
// Then:
// - nothing crashes, and the sanitizers see nothing;
// - the pair reads as nothing exactly when a whole record's length is negative or reaches
//   past the path file's end, and otherwise as one name per whole record; no name takes
//   more than 512 bytes of its piece: a 16-bit name has at most 256 characters;
// - the names that the code page holds, written in the editor's form, read back the same, but
//   for a last backslash that follows exactly one other, which loses one of the two;
// - the files on the disk say which pair is whole: with a whole marker naming the path file,
//   each new file or else the file of its name; without one (or one cut short), each old file
//   where its name is missing or else the file of its name; a marker naming another path
//   file completes that one's index. A load gives that pair or nothing while a call is
//   refused, and that pair once none is, the folder then holding it alone;
// - a save of the names read (refused calls, a kill) followed by a load without faults finds
//   the old pair or the new one, byte for byte and alone in the folder: the new one when the
//   save said it saved, and a refusal names a file of the pair.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "tools/playlist/usertracks.h"
#include "ui/codepage.h"
#include "ui/convert.h"

namespace {

using fuzz::check;
using namespace quarnel;

const std::string kFolder = "C:\\Quarnel\\User Files\\";
const std::string kPaths = kFolder + "sa-ufiles.dat";
const std::string kIndex = trackIndexFile(kPaths);
const std::string kMarker = kIndex + ".commit~";

// Files in memory whose changing calls the input refuses, one by one or all from a kill on.
class FaultyDisk : public fuzz::MemoryPlatform {
 public:
  std::uint16_t refused = 0;  // bit i: the i-th changing call is refused
  std::optional<int> killAt;  // every changing call from this one on is refused
  int calls = 0;
  bool faulted = false;  // a call was refused since the last start

  void start(std::uint16_t refusedCalls, std::optional<int> kill) {
    refused = refusedCalls;
    killAt = kill;
    calls = 0;
    faulted = false;
  }

  bool deleteFile(const std::string& p) override { return allowed() && MemoryPlatform::deleteFile(p); }
  bool writeFile(const std::string& p, std::string_view d) override {
    return allowed() && MemoryPlatform::writeFile(p, d);
  }
  bool overwriteFile(const std::string& p, std::string_view d) override {
    return allowed() && MemoryPlatform::overwriteFile(p, d);
  }
  bool moveFile(const std::string& from, const std::string& to) override {
    if (!allowed()) return false;
    const auto it = files.find(from);
    if (it == files.end()) return false;
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return true;
  }

 private:
  bool allowed() {
    const int call = calls++;
    const bool refuse = (killAt && call >= *killAt) || (call < 16 && (refused >> call & 1));
    faulted = faulted || refuse;
    return !refuse;
  }
};

std::int32_t lengthAt(std::string_view index, std::size_t record) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(index[record * 12 + 4 + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(value);
}

bool fits(std::string_view paths, std::string_view index) {
  std::int64_t at = 0;
  for (std::size_t i = 0; i < index.size() / 12; ++i) {
    const std::int32_t length = lengthAt(index, i);
    if (length < 0 || at + length > static_cast<std::int64_t>(paths.size())) return false;
    at += length;
  }
  return true;
}

// A name the editor's form gives back: every character in the code page, no NUL, and its
// written text no longer than the reader takes.
bool keepsItsForm(const std::string& name, unsigned codePage) {
  const std::string bytes = ui::utf8ToAnsi(name, codePage);
  return ui::ansiToUtf8(bytes, codePage) == name && name.find('\0') == std::string::npos &&
         ui::utf8ToAnsi(trackText(name), codePage).size() <= kMaxTrackBytes;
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

using Disk = std::map<std::string, std::string>;

// The pair the files say is whole: its two files as they are to stand, each absent when it
// has none.
Disk wholePair(const Disk& disk) {
  const auto at = [&](const std::string& name) -> std::optional<std::string> {
    const auto it = disk.find(name);
    return it == disk.end() ? std::nullopt : std::optional(it->second);
  };
  const auto marker = at(kMarker);
  const bool ours = marker == "sa-ufiles.dat\n", other = marker == "other.dat\n";
  Disk pair;
  for (const std::string& name : {kPaths, kIndex}) {
    std::optional<std::string> file = at(name);
    const bool completed = ours || (other && name == kIndex);
    if (completed && at(name + ".new~"))
      file = at(name + ".new~");
    else if (!completed && !file && !(other && name == kIndex))
      file = at(name + ".old~");
    if (file) pair[name] = *file;
  }
  return pair;
}

std::optional<std::vector<std::string>> pairList(const Disk& pair, unsigned codePage) {
  if (!pair.count(kPaths) || !pair.count(kIndex)) return std::nullopt;
  return decodeUserTracks(pair.at(kPaths), pair.at(kIndex), codePage);
}

// Reads the next piece of `rest` whose length the two bytes at `lengths` give.
std::string piece(std::string_view& rest, const std::uint8_t* lengths) {
  const std::size_t size = std::min<std::size_t>(lengths[0] | lengths[1] << 8, rest.size());
  const std::string out(rest.substr(0, size));
  rest.remove_prefix(size);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FaultyDisk& disk = fuzz::MemoryPlatform::installed<FaultyDisk>();
  constexpr std::size_t kHeader = 7 + 6 * 2;
  if (size < kHeader) return 0;
  disk.codePage = fuzz::kCodePages[data[0] % std::size(fuzz::kCodePages)];
  const std::uint8_t beside = data[1];
  const std::uint32_t refused = data[2] | data[3] << 8 | data[4] << 16 | static_cast<std::uint32_t>(data[5]) << 24;
  const std::uint8_t kill = data[6];
  std::string_view rest(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  std::string pieces[6];
  for (int i = 0; i < 6; ++i) pieces[i] = piece(rest, data + 7 + 2 * i);
  const std::string &index = pieces[0], &paths = pieces[1];

  // The reading.
  const auto tracks = decodeUserTracks(paths, index, disk.codePage);
  check(tracks.has_value() == fits(paths, index));
  std::vector<std::string> kept, keptBack;
  if (tracks) {
    check(tracks->size() == index.size() / 12);
    const bool wide = paths.find('\0') != std::string::npos;
    for (const std::string& name : *tracks) {
      if (wide) check(ui::codePointCount(name) <= kMaxTrackBytes / 2);
      if (keepsItsForm(name, disk.codePage)) {
        kept.push_back(name);
        keptBack.push_back(readBack(name));
      }
    }
    const UserTrackFiles files = encodeUserTracks(kept, disk.codePage);
    check(files.paths.find('\0') == std::string::npos);
    check(decodeUserTracks(files.paths, files.index, disk.codePage) == keptBack);
  }

  // The disk as a half-done save may leave it.
  disk.files.clear();
  if (!(beside & 0x40)) disk.files[kPaths] = paths;
  if (!(beside & 0x80)) disk.files[kIndex] = index;
  const std::string beside4[] = {kPaths + ".new~", kIndex + ".new~", kPaths + ".old~", kIndex + ".old~"};
  for (int i = 0; i < 4; ++i)
    if (beside >> i & 1) disk.files[beside4[i]] = pieces[2 + i];
  const char* const markers[] = {nullptr, "sa-ufiles.dat\n", "sa-ufiles.da", "other.dat\n"};
  if (const char* marker = markers[beside >> 4 & 3]) disk.files[kMarker] = marker;
  const Disk whole = wholePair(disk.files);
  const auto wholeList = pairList(whole, disk.codePage);

  // A load with faults gives the whole pair or nothing; one without, the whole pair alone.
  const std::optional<int> killLoad =
      !(kill & 0x40) && !(kill & 0x80) ? std::optional<int>(kill & 0x3F) : std::nullopt;
  disk.start(static_cast<std::uint16_t>(refused), killLoad);
  const auto loaded = loadUserTracks(kPaths);
  check(!loaded || loaded == wholeList);
  if (disk.faulted) {
    disk.start(0, std::nullopt);
    check(loadUserTracks(kPaths) == wholeList);
  }
  check(disk.files == whole);
  check(wholePair(disk.files) == whole);

  // A save with faults, then a load without: the old pair or the new, alone.
  const std::optional<int> killSave =
      !(kill & 0x40) && (kill & 0x80) ? std::optional<int>(kill & 0x3F) : std::nullopt;
  disk.start(static_cast<std::uint16_t>(refused >> 16), killSave);
  bool saved = false;
  try {
    check(!saveUserTracks(kPaths, kept));
    saved = true;
  } catch (const ui::LibraryError& e) {
    check(e.message() == "Unable to write to " + kPaths || e.message() == "Unable to write to " + kIndex);
  }
  const bool killed = killSave && disk.calls > *killSave;
  disk.start(0, std::nullopt);
  const auto after = loadUserTracks(kPaths);
  const UserTrackFiles fresh = encodeUserTracks(kept, disk.codePage);
  const Disk freshPair = {{kPaths, fresh.paths}, {kIndex, fresh.index}};
  check(disk.files == whole || disk.files == freshPair);
  check(after == (disk.files == freshPair ? std::optional(keptBack) : wholeList));
  if (saved && !killed) check(disk.files == freshPair);
  return 0;
}
