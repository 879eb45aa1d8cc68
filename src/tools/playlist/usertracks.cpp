#include "tools/playlist/usertracks.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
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

// The pair is saved as one change, and its two names always hold a whole file each. The new
// files are written whole beside their names (".new~"); the marker beside the index
// (".commit~") then commits them: it names the path file and the length and checksum of
// both new files, so it commits no file but those its own save wrote, and the save counts
// it only once it reads back as written. Then each new file takes its name in one step,
// replacing the old one, and the marker goes last. Whoever opens the pair next (the
// program's start for the game's own folder, an Open, a Save) settles what a stopped save
// left: a marker whose files are there carries them through, anything else beside the pair
// goes. Every step may be taken again.
//
// The names of the pair are made from the full path Windows opens for the path file, so
// that every spelling of its name gives the same files; whether a marker names this path
// file is asked of the file system, as Windows decides that two names reach one file.
constexpr std::string_view kNewSuffix = ".new~";
constexpr std::string_view kCommitSuffix = ".commit~";
// An earlier build set the old files aside under this name before its commit.
constexpr std::string_view kOldSuffix = ".old~";
// What the platform's own write leaves of a file when it is cut short.
constexpr std::string_view kTempSuffix = ".tmp~";
// A marker is a few short lines; anything longer is none of ours.
constexpr std::size_t kMaxMarkerBytes = 1024;
constexpr std::size_t kMaxFileNameChars = 255;

// The path file as Windows opens it: its full path, each part that exists in its long form.
// Nothing for a name that reaches no file of a folder: a device, a folder's name (it ends in
// a separator), a stream of a file (a colon in its last part).
std::optional<std::string> placed(plat::Files& files, const std::string& pathFile) {
  const std::optional<std::string> full = files.fullPath(pathFile);
  if (!full || full->rfind("\\\\.\\", 0) == 0) return std::nullopt;
  const std::size_t separator = full->rfind('\\');
  if (separator == std::string::npos || separator + 1 == full->size() ||
      full->find(':', separator) != std::string::npos)
    return std::nullopt;
  return full;
}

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

std::string nameInFolder(const std::string& pathFile) {
  return pathFile.substr(fileFolder(pathFile).size());
}

// What a marker commits: a file of the length and checksum it gives.
struct Committed {
  std::uint64_t size = 0, sum = 0;
  bool matches(std::string_view bytes) const;
};

std::uint64_t checksum(std::string_view bytes) {  // FNV-1a, 64 bits
  std::uint64_t sum = 0xCBF29CE484222325ull;
  for (unsigned char b : bytes) sum = (sum ^ b) * 0x100000001B3ull;
  return sum;
}

bool Committed::matches(std::string_view bytes) const {
  return bytes.size() == size && checksum(bytes) == sum;
}

struct Commit {
  std::string pathName;  // the path file, a file of the marker's own folder
  Committed paths, index;
};

std::string committedLine(std::string_view bytes) {
  char sum[17];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(checksum(bytes)));
  return std::to_string(bytes.size()) + " " + sum + "\n";
}

std::string markerText(const std::string& pathFile, const UserTrackFiles& data) {
  return nameInFolder(pathFile) + "\n" + committedLine(data.paths) + committedLine(data.index);
}

// A name the marker may give: one file of its own folder, nothing that leads elsewhere. (A
// device's name, in every folder, is no file of it: the path file placed says so.)
bool fileOfTheFolder(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.back() == '.' || name.back() == ' ' ||
      ui::codePointCount(name) > kMaxFileNameChars)
    return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  });
}

// The path file a marker beside `pair`'s index names, as Windows opens it: a file of the
// folder, the index itself none. Nothing for any other name.
std::optional<std::string> pathFileNamed(plat::Files& files, const Pair& pair,
                                         std::string_view name) {
  if (!fileOfTheFolder(name) || ui::equalsNoCase(name, kIndexName)) return std::nullopt;
  return placed(files, fileFolder(pair.paths.name) + std::string(name));
}

std::optional<Committed> committedOf(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos || line.size() - blank - 1 != 16) return std::nullopt;
  Committed c;
  const std::string_view size = line.substr(0, blank), sum = line.substr(blank + 1);
  if (size.empty() || size.size() > 12 ||
      std::from_chars(size.data(), size.data() + size.size(), c.size).ptr !=
          size.data() + size.size())
    return std::nullopt;
  if (std::from_chars(sum.data(), sum.data() + sum.size(), c.sum, 16).ptr !=
      sum.data() + sum.size())
    return std::nullopt;
  return c;
}

// The marker's commit; nothing for a marker cut short, of an earlier build or none of ours.
std::optional<Commit> commitOf(std::string_view text) {
  if (text.size() > kMaxMarkerBytes) return std::nullopt;
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() != 3) return std::nullopt;
  const std::optional<Committed> paths = committedOf(lines[1]), index = committedOf(lines[2]);
  if (!paths || !index) return std::nullopt;
  return Commit{std::string(lines[0]), *paths, *index};
}

// Where one file of a committed pair stands.
enum class Step {
  done,     // its name holds the committed file
  pending,  // its new file is the committed one, yet to take the name
  unknown,  // a file that would tell cannot be read now (another program holds it)
  foreign,  // neither is the committed file: the marker is not of these files
};
struct StepOf {
  Step step;
  std::string unread;  // for `unknown`, the file that cannot be read
};

StepOf stepOf(plat::Files& files, const PairFile& f, const Committed& committed) {
  const std::optional<std::string> name = files.readFile(f.name);
  if (name && committed.matches(*name)) return {Step::done};
  const std::optional<std::string> fresh = files.readFile(f.fresh);
  if (fresh && committed.matches(*fresh)) return {Step::pending};
  if (!fresh && files.fileExists(f.fresh)) return {Step::unknown, f.fresh};
  if (!name && files.fileExists(f.name)) return {Step::unknown, f.name};
  return {Step::foreign};
}

// A delete that leaves the name behind (a holder that shares deletion keeps it until it lets
// go) is not done.
bool gone(plat::Files& files, const std::string& name) {
  if (files.fileExists(name)) files.deleteFile(name);
  return !files.fileExists(name);
}

// Nothing but the player's own pair may be open while a file takes its name: an open file is
// never replaced, and a new file another program holds may be other than the one committed.
bool replaceable(plat::Files& files, const std::string& name) {
  return !files.isReadOnly(name) && !files.directoryExists(name) &&
         (!files.fileExists(name) || files.readFileExclusive(name));
}

// The committed pair carried through: both names are checked first, so that neither takes
// its new file while the other could not. The file that stopped it, if any.
std::optional<std::string> complete(plat::Files& files, const Pair& pair, const StepOf (&steps)[2]) {
  const PairFile* const both[] = {&pair.paths, &pair.index};
  for (int i = 0; i < 2; ++i)
    if (steps[i].step == Step::pending)
      for (const std::string* file : {&both[i]->name, &both[i]->fresh})
        if (!replaceable(files, *file)) return *file;
  for (int i = 0; i < 2; ++i)
    if (steps[i].step == Step::pending && !files.moveFile(both[i]->fresh, both[i]->name))
      return both[i]->name;
  return std::nullopt;
}

struct Settled {
  enum State {
    settled,   // the names hold a whole pair and nothing of a change stands beside it
    leftover,  // they do, but what stands beside it (held) keeps a save from starting
    others,    // they do, but another path file's committed change stands beside them
    mixed,     // this path file's committed pair could not be carried through, or not be
               // told, or an earlier build's pair not be put back
  } state = settled;
  bool committed = false;  // a marker of this path file committed the pair the names hold
  std::string file;        // the file that kept it from being settled; for `others`, the
                           // other path file
};

// The earlier build's marker: the name of the path file whose change it commits, then a line
// end. Its new files stood whole beside both names before it was written.
std::optional<std::string_view> earlierBuildMarker(std::string_view text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  text.remove_suffix(1);
  return text;
}

// An earlier build's pair: where its marker commits a change (of this path file or another
// one of the folder, whose index this one shares), its new files take the names left empty
// first; then the old files set aside go back to names still empty. As with a commit, every
// file that is to move is checked first, so that no name takes its file while another could
// not. The file that stopped it, if any.
std::optional<std::string> settleEarlierBuild(plat::Files& files, const Pair& pair,
                                              const Pair* committed) {
  struct Move {
    const std::string *from, *to;
  };
  std::vector<Move> moves;
  const auto empty = [&](const std::string& name) {
    if (files.fileExists(name)) return false;
    for (const Move& m : moves)
      if (*m.to == name) return false;
    return true;
  };
  if (committed)
    for (const PairFile* f : {&committed->paths, &committed->index})
      if (empty(f->name) && files.fileExists(f->fresh)) moves.push_back({&f->fresh, &f->name});
  std::vector<const PairFile*> names = {&pair.paths, &pair.index};
  if (committed && committed != &pair) names.push_back(&committed->paths);
  for (const PairFile* f : names)
    if (empty(f->name) && files.fileExists(f->old)) moves.push_back({&f->old, &f->name});
  for (const Move& m : moves) {
    if (files.directoryExists(*m.to)) return *m.to;
    if (!files.readFileExclusive(*m.from)) return *m.from;
  }
  for (const Move& m : moves)
    if (!files.moveFile(*m.from, *m.to)) return *m.from;
  return std::nullopt;
}

Settled settle(plat::Files& files, const std::string& pathFile) {
  const Pair pair = pairOf(pathFile);
  Settled out;
  const auto leave = [&](Settled::State state, const std::string& file) {
    out.state = state;
    out.file = file;
    return out;
  };
  // The pair whose change an earlier build's marker commits, this one or another path file's.
  std::optional<Pair> earlierOther;
  const Pair* earlierCommit = nullptr;
  if (files.fileExists(pair.marker)) {
    const std::optional<std::string> text = files.readFile(pair.marker);
    // A marker that cannot be read may commit new files; without any, none is pending, and
    // the names hold a whole pair whatever it says.
    if (!text) {
      const bool fresh = files.fileExists(pair.paths.fresh) || files.fileExists(pair.index.fresh);
      return leave(fresh ? Settled::mixed : Settled::leftover, pair.marker);
    }
    std::optional<std::string> named;  // the path file the marker names
    if (const std::optional<Commit> commit = commitOf(*text);
        commit && (named = pathFileNamed(files, pair, commit->pathName))) {
      const bool ours = files.sameFile(*named, pathFile);
      const Pair committed = ours ? pair : pairOf(*named);
      const StepOf steps[] = {stepOf(files, committed.paths, commit->paths),
                              stepOf(files, committed.index, commit->index)};
      const auto any = [&](Step step) {
        return steps[0].step == step || steps[1].step == step;
      };
      const bool foreign = any(Step::foreign);
      const bool done = steps[0].step == Step::done && steps[1].step == Step::done;
      // A file that would tell cannot be read now: this pair's change may be half carried
      // through; another path file's may or may not stand, and this pair's names are whole.
      if (!foreign && any(Step::unknown))
        return leave(ours ? Settled::mixed : Settled::leftover,
                     steps[steps[0].step == Step::unknown ? 0 : 1].unread);
      // Another path file's change is its own business: its pair is settled when it is
      // opened, and no file of it moves for this one's sake (the index it takes is not this
      // pair's). Once done it commits nothing.
      if (!foreign && !ours && !done) return leave(Settled::others, committed.paths.name);
      if (!foreign && ours) {
        if (const std::optional<std::string> stopped = complete(files, pair, steps))
          return leave(Settled::mixed, *stopped);
        out.committed = true;
      }
    } else if (const std::optional<std::string_view> name = earlierBuildMarker(*text);
               name && (named = pathFileNamed(files, pair, *name))) {
      // The earlier build carried the change through whichever path file was opened first.
      if (files.sameFile(*named, pathFile)) {
        earlierCommit = &pair;
      } else {
        earlierOther = pairOf(*named);
        earlierCommit = &*earlierOther;
      }
    }
    if (!out.committed) {
      // A marker that commits nothing goes before any old file takes its name back: with
      // that file there, it might read as a commit the next time.
      if (!earlierCommit && !gone(files, pair.marker)) return leave(Settled::leftover, pair.marker);
      if (const std::optional<std::string> stopped =
              settleEarlierBuild(files, pair, earlierCommit))
        return leave(Settled::mixed, *stopped);
    }
    // Another path file's change carried through: what it left beside that file goes while
    // the marker still names it, so that a stop on the way leaves nothing of it unknown.
    if (earlierOther)
      for (const std::string* left : {&earlierOther->paths.fresh, &earlierOther->paths.old})
        if (!gone(files, *left)) return leave(Settled::leftover, *left);
    // Whatever the marker said is done now, or it said nothing.
    if (!gone(files, pair.marker)) return leave(Settled::leftover, pair.marker);
  } else if (const std::optional<std::string> stopped = settleEarlierBuild(files, pair, nullptr)) {
    return leave(Settled::mixed, *stopped);
  }
  // What stands beside the pair now is nobody's: new files uncommitted, old ones an earlier
  // build set aside, writes cut short.
  for (const PairFile* f : {&pair.paths, &pair.index})
    for (const std::string* left : {&f->fresh, &f->old})
      if (!gone(files, *left)) return leave(Settled::leftover, *left);
  for (const std::string& name :
       {pair.paths.name, pair.paths.fresh, pair.index.name, pair.index.fresh, pair.marker})
    gone(files, name + std::string(kTempSuffix));
  return out;
}

// The new files of a save that did not commit go again.
void dropNew(plat::Files& files, const Pair& pair) {
  for (const PairFile* f : {&pair.paths, &pair.index}) gone(files, f->fresh);
}

[[noreturn]] void unableToWrite(const std::string& file) {
  throw ui::LibraryError("Unable to write to " + file);
}

}  // namespace

std::optional<Unsettled> settleUserTracks(const std::string& pathFile) {
  plat::Files& files = plat::files();
  const std::optional<std::string> pathName = placed(files, pathFile);
  if (!pathName) return std::nullopt;
  const Settled settled = settle(files, *pathName);
  switch (settled.state) {
    case Settled::settled: return std::nullopt;
    case Settled::leftover: return Unsettled{Unsettled::leftover, settled.file};
    case Settled::others: return Unsettled{Unsettled::othersChange, settled.file};
    case Settled::mixed: return Unsettled{Unsettled::mixed, settled.file};
  }
  return std::nullopt;
}

std::optional<std::size_t> saveUserTracks(const std::string& pathFile,
                                          const std::vector<std::string>& tracks) {
  plat::Files& files = plat::files();
  const UserTrackFiles data = encodeUserTracks(tracks, plat::system().ansiCodePage());
  if (data.unheld) return data.unheld;
  const std::optional<std::string> pathName = placed(files, pathFile);
  if (!pathName) unableToWrite(pathFile);
  // The save never starts over a pair an earlier one left unsettled.
  if (const Settled before = settle(files, *pathName); before.state == Settled::others)
    throw OtherSaveUnfinished(before.file);
  else if (before.state != Settled::settled)
    unableToWrite(before.file);
  const Pair pair = pairOf(*pathName);
  const PairFile* const both[] = {&pair.paths, &pair.index};
  const std::string* const contents[] = {&data.paths, &data.index};
  for (const PairFile* f : both)
    if (files.isReadOnly(f->name) || files.directoryExists(f->name)) unableToWrite(f->name);
  // Till the marker is written the old pair stands under its names.
  const auto giveUp = [&](const std::string& failed) {
    dropNew(files, pair);
    unableToWrite(failed);
  };
  for (int i = 0; i < 2; ++i)
    if (!files.writeFile(both[i]->fresh, *contents[i])) giveUp(both[i]->name);
  // Each new file as written, and neither name open in another program, which would keep it
  // from being replaced once the pair is committed.
  for (int i = 0; i < 2; ++i)
    if (files.readFileExclusive(both[i]->fresh) != *contents[i] ||
        !replaceable(files, both[i]->name))
      giveUp(both[i]->name);
  // Whatever the write said, only the marker read back as written commits the pair.
  const std::string marker = markerText(*pathName, data);
  files.writeFile(pair.marker, marker);
  if (files.readFile(pair.marker) != marker) giveUp(pair.index.name);
  const Settled done = settle(files, *pathName);
  if (done.state == Settled::mixed) unableToWrite(done.file);
  if (!done.committed) unableToWrite(pair.paths.name);
  return std::nullopt;
}

std::optional<std::vector<std::string>> loadUserTracks(const std::string& pathFile,
                                                       LoadFailure* failure) {
  auto failed = [&](LoadFailure::Kind kind, const std::string& file) {
    if (failure) *failure = {kind, file};
    return std::nullopt;
  };
  plat::Files& files = plat::files();
  const std::optional<std::string> pathName = placed(files, pathFile);
  if (!pathName) return failed(LoadFailure::notAList, pathFile);
  // A pair whose names are whole loads, whatever another program keeps beside it.
  if (const Settled settled = settle(files, *pathName); settled.state == Settled::mixed)
    return failed(LoadFailure::unsettled, settled.file);
  const std::string indexFile = trackIndexFile(*pathName);
  if (!files.fileExists(indexFile)) return failed(LoadFailure::notAList, pathFile);
  const std::optional<std::string> index = files.readFileExclusive(indexFile);
  const std::optional<std::string> paths = files.readFileExclusive(*pathName);
  if (!index) return failed(LoadFailure::unreadable, indexFile);
  if (!paths) return failed(LoadFailure::unreadable, pathFile);
  auto tracks = decodeUserTracks(*paths, *index, plat::system().ansiCodePage());
  if (!tracks) return failed(LoadFailure::notAList, pathFile);
  return tracks;
}

}  // namespace quarnel
