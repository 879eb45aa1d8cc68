// libFuzzer target: the user-track pair over any two files. The first input byte chooses the
// system code page (fuzz::kCodePages), the next two the index file's length (little-endian;
// cut to what there is), then come the index file and the path file. Then:
// - nothing crashes, and the sanitizers see nothing;
// - the pair reads as nothing exactly when a whole record's length is negative or reaches
//   past the path file's end, and otherwise as one name per whole record; reading it from the
//   disk gives the same;
// - no name takes more than 512 bytes of its piece: a 16-bit name has at most 256
//   characters;
// - the names that the code page holds (and that double no backslash of their own) written
//   in the editor's form read back the same.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "tools/playlist/usertracks.h"
#include "ui/codepage.h"

namespace {

using fuzz::check;
using namespace quarnel;

const std::string kPaths = "C:\\Quarnel\\User Files\\sa-ufiles.dat";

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

// A name the editor's form gives back: every character in the code page, no piece longer
// than the reader takes, and no backslash that doubling would join to one of its own.
bool keepsItsForm(const std::string& name, unsigned codePage) {
  const std::string bytes = ui::utf8ToAnsi(name, codePage);
  return ui::ansiToUtf8(bytes, codePage) == name && bytes.size() <= kMaxTrackBytes &&
         name.find("\\\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
  if (size < 3) return 0;
  memory.codePage = fuzz::kCodePages[data[0] % std::size(fuzz::kCodePages)];
  const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::size_t indexSize = std::min<std::size_t>(data[1] | data[2] << 8, rest.size());
  const std::string index = rest.substr(0, indexSize), paths = rest.substr(indexSize);

  const auto tracks = decodeUserTracks(paths, index, memory.codePage);
  check(tracks.has_value() == fits(paths, index));
  memory.files.clear();
  memory.files[kPaths] = paths;
  memory.files[trackIndexFile(kPaths)] = index;
  check(loadUserTracks(kPaths) == tracks);
  if (!tracks) return 0;
  check(tracks->size() == index.size() / 12);
  const bool wide = paths.find('\0') != std::string::npos;
  for (const std::string& name : *tracks)
    if (wide) check(ui::codePointCount(name) <= kMaxTrackBytes / 2);

  std::vector<std::string> kept;
  for (const std::string& name : *tracks)
    if (keepsItsForm(name, memory.codePage)) kept.push_back(name);
  const UserTrackFiles files = encodeUserTracks(kept, memory.codePage);
  check(files.paths.find('\0') == std::string::npos);
  check(decodeUserTracks(files.paths, files.index, memory.codePage) == kept);
  return 0;
}
