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
// program holds). A list with a track whose name the code page cannot hold is not written at
// all: the first such track's place in `tracks` comes back, and nothing when the pair was
// written. Other failures raise ui::LibraryError ("Unable to write to ...") naming the file
// that failed: before the new pair is committed both old files stay as they were; a save
// stopped after it (a new file that could not take its name) leaves the new pair for the
// next save or load to complete. A pair an earlier save left unsettled that cannot be
// settled now stops the save before it writes anything.
[[nodiscard]] std::optional<std::size_t> saveUserTracks(const std::string& pathFile,
                                                        const std::vector<std::string>& tracks);
// A pair a save left half done completed or put back, as the files it left say, and what it
// left beside them removed. Saving and loading do it first. The file that kept it from being
// settled (a file another program holds), nothing when it is.
[[nodiscard]] std::optional<std::string> settleUserTracks(const std::string& pathFile);
// Nothing when the pair cannot be settled, when the index or the path file cannot be opened
// without sharing, or when the pair does not read whole; `failedFile`, when given, then names
// the file that failed: the file that kept the pair from being settled, the index when it is
// missing, does not open or holds a record that does not fit the path file, else the path
// file, which did not open.
std::optional<std::vector<std::string>> loadUserTracks(const std::string& pathFile,
                                                       std::string* failedFile = nullptr);

}  // namespace quarnel
