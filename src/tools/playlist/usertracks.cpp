#include "tools/playlist/usertracks.h"

#include <algorithm>
#include <array>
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

// An 8-bit piece: the editor's own text, whose last backslash it doubled.
std::string decodeNarrow(std::string_view piece, unsigned codePage) {
  std::string name = ui::ansiToUtf8(piece, codePage);
  const std::size_t last = name.rfind('\\');
  if (last != std::string::npos && last > 0 && name[last - 1] == '\\') name.erase(last, 1);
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

// Each new file is written beside its name and moved over it in one replace, the path file
// first, then the index, so that every name holds a whole file at every moment. A save cut
// short between the two replaces leaves the index's new file alone beside its name, and the
// next save or load puts it in place; new files found in any other state replaced nothing
// and go.
constexpr std::string_view kNewSuffix = ".new~";
// An old file set aside by an earlier form of the save, which a cut could leave there.
constexpr std::string_view kOldSuffix = ".old~";
// What the platform leaves of a new file whose own write was cut short.
constexpr std::string_view kTempSuffix = ".tmp~";

struct PairFile {
  std::string name, fresh, old;
};

// The path file, then the index.
std::array<PairFile, 2> pairFiles(const std::string& pathFile) {
  std::array<PairFile, 2> pair = {{{pathFile}, {trackIndexFile(pathFile)}}};
  for (PairFile& f : pair) {
    f.fresh = f.name + std::string(kNewSuffix);
    f.old = f.name + std::string(kOldSuffix);
  }
  return pair;
}

void deleteIfThere(plat::Files& files, const std::string& name) {
  if (files.fileExists(name)) files.deleteFile(name);
}

[[noreturn]] void unableToWrite(const std::string& file) {
  throw ui::LibraryError("Unable to write to " + file);
}

}  // namespace

void settleUserTracks(const std::string& pathFile) {
  plat::Files& files = plat::files();
  const std::array<PairFile, 2> pair = pairFiles(pathFile);
  const PairFile &paths = pair[0], &index = pair[1];
  for (const PairFile& f : pair)
    if (!files.fileExists(f.name) && files.fileExists(f.old)) files.moveFile(f.old, f.name);
  if (!files.fileExists(paths.fresh) && files.fileExists(index.fresh)) {
    files.moveFile(index.fresh, index.name);  // refused, it waits for the next time
  } else {
    deleteIfThere(files, paths.fresh);
    deleteIfThere(files, index.fresh);
  }
  for (const PairFile& f : pair) {
    deleteIfThere(files, f.fresh + std::string(kTempSuffix));
    if (files.fileExists(f.name)) deleteIfThere(files, f.old);
  }
}

std::optional<std::size_t> saveUserTracks(const std::string& pathFile,
                                          const std::vector<std::string>& tracks) {
  plat::Files& files = plat::files();
  const UserTrackFiles data = encodeUserTracks(tracks, plat::system().ansiCodePage());
  if (data.unheld) return data.unheld;
  settleUserTracks(pathFile);
  const std::array<PairFile, 2> pair = pairFiles(pathFile);
  const PairFile &paths = pair[0], &index = pair[1];
  const auto dropNew = [&](const std::string& failed) {
    deleteIfThere(files, paths.fresh);
    deleteIfThere(files, index.fresh);
    unableToWrite(failed);
  };
  if (files.isReadOnly(paths.name) || !files.writeFile(paths.fresh, data.paths))
    dropNew(paths.name);
  if (files.isReadOnly(index.name) || !files.writeFile(index.fresh, data.index))
    dropNew(index.name);
  // Read before it is replaced, to go back to should the index refuse its new file.
  const bool hadPaths = files.fileExists(paths.name);
  const std::optional<std::string> oldPaths = hadPaths ? files.readFile(paths.name) : std::nullopt;
  if (!files.moveFile(paths.fresh, paths.name)) dropNew(paths.name);
  if (!files.moveFile(index.fresh, index.name)) {
    const bool restored =
        hadPaths ? oldPaths && files.writeFile(paths.name, *oldPaths) : files.deleteFile(paths.name);
    // Not restored, the new pair is whole but for the index's move, which the next load makes.
    if (restored) deleteIfThere(files, index.fresh);
    unableToWrite(index.name);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> loadUserTracks(const std::string& pathFile,
                                                       std::string* failedFile) {
  settleUserTracks(pathFile);
  const std::string indexFile = trackIndexFile(pathFile);
  auto failed = [&](const std::string& file) {
    if (failedFile) *failedFile = file;
    return std::nullopt;
  };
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
