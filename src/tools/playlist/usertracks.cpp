#include "tools/playlist/usertracks.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "ui/codepage.h"
#include "ui/convert.h"
#include "ui/filename.h"

namespace quarnel {

namespace {

constexpr std::string_view kIndexName = "sa-utrax.dat";

// The index types by extension; any other file takes the type of the track before it.
struct TrackTypeOf {
  std::string_view extension;
  std::int32_t type;
};
constexpr TrackTypeOf kTrackTypes[] = {{".mp3", 4}, {".wma", 3}, {".wav", 2}, {".ogg", 1}};

std::size_t lastSeparator(std::string_view fileName) { return fileName.find_last_of("\\:"); }

void appendIndex(std::string& out, const TTrackIndex& record) {
  const std::int32_t fields[] = {record.start, record.length, record.type};
  for (std::int32_t field : fields)
    for (int shift = 0; shift < 32; shift += 8)
      out += static_cast<char>((static_cast<std::uint32_t>(field) >> shift) & 0xFF);
}

std::int32_t int32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(value);
}

// A 16-bit piece: UTF-16LE up to its first NUL; an odd last byte is the low half of a
// character whose high half is zero, as the reading buffer starts zeroed.
std::string decodeWide(std::string_view piece) {
  std::string units;
  for (std::size_t i = 0; i < piece.size(); i += 2) {
    const char low = piece[i];
    const char high = i + 1 < piece.size() ? piece[i + 1] : '\0';
    if (low == '\0' && high == '\0') break;
    units += low;
    units += high;
  }
  return ui::utf16leToUtf8(units);
}

// An 8-bit piece: the editor's own text. The writer doubled a last backslash that stood
// alone and left a longer run as it was, so only a last run of exactly two is undone (one of
// the two names that write it, the other naming the same file).
std::string decodeNarrow(std::string_view piece, unsigned codePage) {
  std::string name = ui::ansiToUtf8(piece, codePage);
  const std::size_t last = name.rfind('\\');
  if (last == std::string::npos) return name;
  std::size_t first = last;
  while (first > 0 && name[first - 1] == '\\') --first;
  if (last - first == 1) name.erase(last, 1);
  return name;
}

}  // namespace

std::string fileFolder(std::string_view fileName) {
  const std::size_t separator = lastSeparator(fileName);
  return separator == std::string_view::npos ? std::string()
                                             : std::string(fileName.substr(0, separator + 1));
}

std::string trackIndexFile(std::string_view pathFile) {
  return fileFolder(pathFile) + "\\" + std::string(kIndexName);
}

std::string trackText(std::string_view name) {
  std::string text(name);
  const std::size_t last = text.rfind('\\');
  if (last != std::string::npos && (last == 0 || text[last - 1] != '\\')) text.insert(last, 1, '\\');
  return text;
}

std::int32_t trackType(std::string_view name, std::int32_t previous) {
  const std::string extension = ui::lowerExtension(name);
  for (const TrackTypeOf& t : kTrackTypes)
    if (extension == t.extension) return t.type;
  return previous;
}

UserTrackFiles encodeUserTracks(const std::vector<std::string>& tracks, unsigned codePage) {
  UserTrackFiles files;
  files.index.reserve(tracks.size() * sizeof(TTrackIndex));
  TTrackIndex record;
  for (const std::string& name : tracks) {
    // A double-byte code page takes two bytes for some characters: the length counts the
    // bytes, which is what a reader takes of the path file.
    bool replaced = false;
    const std::string text = ui::utf8ToAnsi(trackText(name), codePage, &replaced);
    if (replaced && !files.unheld) files.unheld = files.index.size() / sizeof(TTrackIndex);
    files.paths += text;
    record.start += record.length;
    record.length = static_cast<std::int32_t>(text.size());
    record.type = trackType(name, record.type);
    appendIndex(files.index, record);
  }
  return files;
}

std::optional<std::vector<std::string>> decodeUserTracks(std::string_view paths,
                                                          std::string_view index,
                                                          unsigned codePage) {
  // The editor's 8-bit text holds no zero byte; the 16-bit text of any path does.
  const bool wide = paths.find('\0') != std::string_view::npos;
  const std::size_t count = index.size() / sizeof(TTrackIndex);
  std::vector<std::string> tracks;
  tracks.reserve(count);
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t length = int32At(index, i * sizeof(TTrackIndex) + 4);
    if (length < 0 || static_cast<std::size_t>(length) > paths.size() - at) return std::nullopt;
    const std::string_view piece =
        paths.substr(at, std::min<std::size_t>(static_cast<std::size_t>(length), kMaxTrackBytes));
    at += static_cast<std::size_t>(length);
    tracks.push_back(wide ? decodeWide(piece) : decodeNarrow(piece, codePage));
  }
  return tracks;
}

namespace {

// The pair is saved as one change whose state the folder always tells. The new files are
// written whole beside their names (".new~"), the old ones step aside (".old~"), and only
// then the marker beside the index (".commit~": the path file's name and a line end) commits
// the new pair; the new files take their names, the old ones go, and the marker goes last.
// Whatever stops a save on the way (a kill, a file another program holds), the next save or
// load finishes from what lies there: with a whole marker it completes the new pair, without
// one it puts the old files back and drops the new ones. Every step may be taken again.
constexpr std::string_view kNewSuffix = ".new~";
constexpr std::string_view kOldSuffix = ".old~";
constexpr std::string_view kCommitSuffix = ".commit~";
// What the platform's own write leaves of a file when it is cut short.
constexpr std::string_view kTempSuffix = ".tmp~";

struct PairFile {
  std::string name, fresh, old;
};

PairFile pairFile(std::string name) {
  PairFile f{std::move(name)};
  f.fresh = f.name + std::string(kNewSuffix);
  f.old = f.name + std::string(kOldSuffix);
  return f;
}

// Every path file of a folder shares its index, and so the marker, which names the path file
// whose pair it commits.
struct Pair {
  PairFile paths, index;
  std::string marker;
};

Pair pairOf(const std::string& pathFile) {
  const std::string index = trackIndexFile(pathFile);
  return {pairFile(pathFile), pairFile(index), index + std::string(kCommitSuffix)};
}

std::string markerText(const std::string& pathFile) {
  return pathFile.substr(fileFolder(pathFile).size()) + "\n";
}

struct Commit {
  enum State { none, committed, unreadable } state = none;
  std::string pathFile;  // whose new pair it commits
};

Commit readCommit(plat::Files& files, const std::string& pathFile, const Pair& pair) {
  if (!files.fileExists(pair.marker)) return {};
  const std::optional<std::string> text = files.readFile(pair.marker);
  if (!text) return {Commit::unreadable};
  // A marker cut short before its line end, or none of ours, commits nothing.
  const std::size_t end = text->find('\n');
  if (end == 0 || end == std::string::npos || end + 1 != text->size() ||
      text->find_first_of(std::string_view("\\:\0", 3)) != std::string::npos)
    return {};
  return {Commit::committed, fileFolder(pathFile) + text->substr(0, end)};
}

void deleteIfThere(plat::Files& files, const std::string& name) {
  if (files.fileExists(name)) files.deleteFile(name);
}

bool gone(plat::Files& files, const std::string& name) {
  return !files.fileExists(name) || files.deleteFile(name);
}

// The committed pair completed: each new file takes its name (free since its old file
// stepped aside), then the old files go, and the marker last. An old file that does not go
// beside its completed file (a holder that shares deletion keeps its name till it lets go)
// is dropped the next time; one without a file of its name would be put back once the
// marker is gone, so it keeps the marker. The file that stopped it, if any.
std::optional<std::string> completeNew(plat::Files& files, const Pair& pair) {
  for (const PairFile* f : {&pair.paths, &pair.index})
    if (files.fileExists(f->fresh) && !files.moveFile(f->fresh, f->name)) return f->name;
  for (const PairFile* f : {&pair.paths, &pair.index})
    if (!gone(files, f->old) && !files.fileExists(f->name)) return f->name;
  if (!gone(files, pair.marker)) return pair.index.name;
  return std::nullopt;
}

// The old pair put back: a marker that commits nothing goes first, each old file takes its
// name again where that is free (beside a file of its name it is a completed pair's and
// goes), and the new files go. The file that stopped it, if any.
std::optional<std::string> restoreOld(plat::Files& files, const Pair& pair) {
  if (!gone(files, pair.marker)) return pair.index.name;
  for (const PairFile* f : {&pair.paths, &pair.index}) {
    if (!files.fileExists(f->old)) continue;
    if (files.fileExists(f->name))
      files.deleteFile(f->old);
    else if (!files.moveFile(f->old, f->name))
      return f->name;
  }
  // Without a marker they are nobody's pair: one that does not go is written over.
  for (const PairFile* f : {&pair.paths, &pair.index}) deleteIfThere(files, f->fresh);
  return std::nullopt;
}

struct Settled {
  bool committed = false;            // the marker committed a new pair, now in place
  std::optional<std::string> stuck;  // the file that kept the pair from being settled
};

Settled settle(plat::Files& files, const std::string& pathFile) {
  const Pair pair = pairOf(pathFile);
  const Commit commit = readCommit(files, pathFile, pair);
  Settled out;
  if (commit.state == Commit::unreadable) {
    out.stuck = pair.index.name;
    return out;
  }
  if (commit.state == Commit::committed) {
    out.committed = true;
    out.stuck = completeNew(files, pairOf(commit.pathFile));
    if (out.stuck) return out;
  }
  // What this path file's own save left uncommitted is undone, also after the marker
  // completed another path file's pair.
  out.stuck = restoreOld(files, pair);
  if (out.stuck) return out;
  for (const std::string& name : {pair.paths.name, pair.paths.fresh, pair.index.name,
                                  pair.index.fresh, pair.marker})
    deleteIfThere(files, name + std::string(kTempSuffix));
  return out;
}

[[noreturn]] void unableToWrite(const std::string& file) {
  throw ui::LibraryError("Unable to write to " + file);
}

}  // namespace

std::optional<std::string> settleUserTracks(const std::string& pathFile) {
  return settle(plat::files(), pathFile).stuck;
}

std::optional<std::size_t> saveUserTracks(const std::string& pathFile,
                                          const std::vector<std::string>& tracks) {
  plat::Files& files = plat::files();
  const UserTrackFiles data = encodeUserTracks(tracks, plat::system().ansiCodePage());
  if (data.unheld) return data.unheld;
  // The save never starts over a pair an earlier one left unsettled.
  if (const std::optional<std::string> stuck = settle(files, pathFile).stuck) unableToWrite(*stuck);
  const Pair pair = pairOf(pathFile);
  const PairFile* const both[] = {&pair.paths, &pair.index};
  // A new file of an earlier save that did not go (another program holds it) would keep the
  // new pair from its names after the commit.
  for (const PairFile* f : both)
    if (files.isReadOnly(f->name) || files.directoryExists(f->name) || files.fileExists(f->fresh))
      unableToWrite(f->name);
  // Till the marker is written the old pair stands, and a failure puts it back.
  const auto giveUp = [&](const std::string& failed) {
    settle(files, pathFile);
    unableToWrite(failed);
  };
  if (!files.writeFile(pair.paths.fresh, data.paths)) giveUp(pair.paths.name);
  if (!files.writeFile(pair.index.fresh, data.index)) giveUp(pair.index.name);
  // A file another program holds does not step aside: the save stops before its commit,
  // after which nothing but a kill keeps a new file from its free name.
  for (const PairFile* f : both)
    if (files.fileExists(f->name) && !files.moveFile(f->name, f->old)) giveUp(f->name);
  files.writeFile(pair.marker, markerText(pathFile));
  // Whatever the write said, the marker on the disk decides.
  const Settled done = settle(files, pathFile);
  if (done.stuck) unableToWrite(*done.stuck);
  if (!done.committed) unableToWrite(pair.paths.name);
  return std::nullopt;
}

std::optional<std::vector<std::string>> loadUserTracks(const std::string& pathFile,
                                                       std::string* failedFile) {
  auto failed = [&](const std::string& file) {
    if (failedFile) *failedFile = file;
    return std::nullopt;
  };
  if (const std::optional<std::string> stuck = settleUserTracks(pathFile)) return failed(*stuck);
  const std::string indexFile = trackIndexFile(pathFile);
  if (!plat::files().fileExists(indexFile)) return failed(indexFile);
  const std::optional<std::string> index = plat::files().readFileExclusive(indexFile);
  const std::optional<std::string> paths = plat::files().readFileExclusive(pathFile);
  if (!index) return failed(indexFile);
  if (!paths) return failed(pathFile);
  auto tracks = decodeUserTracks(*paths, *index, plat::system().ansiCodePage());
  if (!tracks) return failed(indexFile);
  return tracks;
}

}  // namespace quarnel
