// A file rewritten where it stands, for the writes that cannot go through a new file beside
// it. Growing a file by setting its length reserves nothing on every system the program runs
// on (Wine's SetEndOfFile is an ftruncate, which makes a sparse file), so the only room that
// is certainly there is room already written: the part past the old end goes first, and the
// old content is overwritten only once it landed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

// An open file as the in-place write needs it.
class OpenFile {
 public:
  virtual ~OpenFile() = default;
  virtual std::optional<std::uint64_t> size() = 0;
  // Every byte of `data` at `offset`, or false (a full disk): then any part of it may have
  // landed.
  virtual bool writeAt(std::uint64_t offset, std::string_view data) = 0;
  virtual bool setLength(std::uint64_t length) = 0;
  virtual bool flush() = 0;
};

// Puts `data` at the start of the file. `cut`: the file then ends where `data` ends;
// otherwise what lies beyond it stays. A failure for want of room leaves the old content
// whole and the file at its old length.
bool writeInPlace(OpenFile& file, std::string_view data, bool cut);

}  // namespace plat
