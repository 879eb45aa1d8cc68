// The game's user-track files: the path file ("sa-ufiles.dat", any name the user gives it)
// holds the tracks' file names one after the other, with nothing between them; the index
// "sa-utrax.dat" in the same folder holds one TTrackIndex per track that says where each
// name lies in the path file.
//
// Two forms exist. The editor writes 8-bit text in the user's code page, with the last
// backslash of each name doubled and lengths counted in bytes of that text (one a character
// in a single-byte code page). The game's own files
// hold 16-bit text (UTF-16LE) with lengths counted in bytes, a name ending at its first NUL.
// Reading recognises both: 8-bit text never holds a zero byte, 16-bit text of a path always
// does. No name takes more than 512 bytes of its piece.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

struct TTrackIndex {
  std::int32_t start = 0;   // where the name begins in the path file (not read back)
  std::int32_t length = 0;  // its length in bytes of its text, in either form
  std::int32_t type = 0;    // 4 mp3, 3 wma, 2 wav, 1 ogg; other files the type before them
};
static_assert(sizeof(TTrackIndex) == 12);

inline constexpr std::size_t kMaxTrackBytes = 512;  // what one name may take of its piece

// The folder of a file name: up to and including its last backslash or colon.
std::string fileFolder(std::string_view fileName);
// The index file beside a path file: its folder + "\sa-utrax.dat".
std::string trackIndexFile(std::string_view pathFile);

// A track's name as the path file holds it: its last backslash doubled, unless the
// character before it is a backslash already.
std::string trackText(std::string_view name);
// The index type of a track, `previous` for a file of another kind.
std::int32_t trackType(std::string_view name, std::int32_t previous);

// Both files of a list, in the editor's 8-bit form.
struct UserTrackFiles {
  std::string paths;  // the path file
  std::string index;  // the index file: a TTrackIndex per track
  // The first track whose name the code page cannot hold: the path file has '?' for what it
  // lacks, which names no file of the player's. Nothing when every name converts whole.
  std::optional<std::size_t> unheld;
};
UserTrackFiles encodeUserTracks(const std::vector<std::string>& tracks, unsigned codePage);
// The list the two files hold, in either form; nothing when a record's length is negative
// or reaches past the path file's end. An 8-bit name whose last backslash follows exactly one
// other loses one of the two, the one trackText added; any other name reads as written.
std::optional<std::vector<std::string>> decodeUserTracks(std::string_view paths,
                                                          std::string_view index,
                                                          unsigned codePage);

// The pair on disk, saved as one change: the next save or load finds the old pair or the new
// one, whatever stopped a save on the way (a kill between any two steps, a file another
// program holds). Every name Windows takes for the path file (a slash for a backslash, "."
// and "..", letters in other case, trailing dots and blanks, a relative name, the short name)
// names the same pair: the pair is that of the full path Windows opens, and whether a marker
// is this path file's is decided as Windows decides that two names reach one file.
//
// A list with a track whose name the code page cannot hold is not written at all: the first
// such track's place in `tracks` comes back, and nothing when the pair was written. A change
// another path file of the folder committed that still stands beside the pair (they share the
// index and its marker) stops the save before it writes anything: OtherSaveUnfinished names
// that path file, whose Open completes it. Other failures raise ui::LibraryError ("Unable to
// write to ...") naming the file that failed: before the new pair is committed both old
// files stay as they were; a save stopped after it (a new file that could not take its name)
// leaves the new pair for the next save or load to complete. A pair an earlier save left
// unsettled that cannot be settled now stops the save before it writes anything, naming the
// file that keeps it so. A name that reaches no file of a folder (a device, a folder's name)
// is refused naming it.
[[nodiscard]] std::optional<std::size_t> saveUserTracks(const std::string& pathFile,
                                                        const std::vector<std::string>& tracks);
class OtherSaveUnfinished : public std::runtime_error {
 public:
  explicit OtherSaveUnfinished(std::string pathFile)
      : std::runtime_error("another path file's save is not finished"), pathFile_(std::move(pathFile)) {}
  const std::string& pathFile() const { return pathFile_; }

 private:
  std::string pathFile_;
};

// What kept a pair from being settled, and the file that did (another program holds it, it is
// read-only, a folder stands in its place).
struct Unsettled {
  enum Kind {
    leftover,      // the names hold a whole pair; a file a stopped save left beside it stays
    othersChange,  // the names hold a whole pair; another path file's committed change stands
                   // beside it, which that path file's Open completes (`file` names it)
    mixed,         // this path file's committed change cannot be carried through now, or its
                   // pair cannot be put back: the names may hold files of two lists
  };
  Kind kind = leftover;
  std::string file;
};
// A pair a save left half done completed or put back, as the files it left say, and what it
// left beside them removed. Saving and loading do it first. Nothing when the pair stands
// whole and alone, and for a name that reaches no file of a folder, which settles nothing.
[[nodiscard]] std::optional<Unsettled> settleUserTracks(const std::string& pathFile);

// Why a pair did not load, and the file at fault.
struct LoadFailure {
  enum Kind {
    unsettled,   // the pair could not be settled: `file` kept it so
    unreadable,  // `file`, the index or the path file, does not open without sharing
    notAList,    // the path file is none: no index stands beside it, or the index's records do
                 // not fit it (`file` is the path file as given)
  };
  Kind kind = unreadable;
  std::string file;
};
// Nothing when the pair cannot be settled, when the index or the path file cannot be opened
// without sharing, or when the pair does not read whole; `failure`, when given, then says why.
std::optional<std::vector<std::string>> loadUserTracks(const std::string& pathFile,
                                                       LoadFailure* failure = nullptr);

}  // namespace quarnel
