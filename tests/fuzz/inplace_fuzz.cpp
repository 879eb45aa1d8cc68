// libFuzzer target: the file written where it stands (plat::writeInPlace), through the
// simulated platform's files on a disk that runs out of room at a chosen byte. The input's
// first byte chooses the way in (bit 0: a save whose replacement is refused because another
// program holds the file while sharing it, which writes the file in place and cuts it; else
// an overwrite of the file's start that keeps what lies beyond), whether the file exists
// (bit 1) and whether the program is killed (bit 2) after as many steps that change the disk
// as bits 3-5 say (0 to 7: every step of the write); the next two bytes the room left on the
// disk in bytes (little-endian; 0xFFFF: no limit); the next two the old file's length
// (little-endian, modulo one more than the rest of the input holds), taken from the rest of
// the input, and what follows it is the new data. Then:
// - nothing crashes, and the sanitizers see nothing;
// - a write that went through left exactly the new data (an overwrite: followed by the old
//   bytes beyond it), and one that failed left the old file whole at its old length, or no
//   file where there was none;
// - a write that the kill cut short never says it went through, and leaves the old content
//   whole (perhaps followed by what landed of the growth) or the new one whole (perhaps
//   followed by the old bytes beyond it, the cut not yet made); an existing file is never
//   gone;
// - a write the kill did not cut goes through exactly when the disk has room for what the
//   file grows by (none for a file that does not grow), and fails otherwise;
// - the room the disk reports afterwards is what it had less what the file grew by.
// Built and run by scripts/fuzz.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "fuzz/memoryplatform.h"
#include "platform/sim/sim_platform.h"

namespace {

using fuzz::check;
namespace fs = std::filesystem;

fs::path& folder() {
  static fs::path path;
  return path;
}

sim::SimPlatform& platform() {
  static sim::SimPlatform* const sim = [] {
    folder() = fs::temp_directory_path() / ("quarnel-inplace-" + std::to_string(::getpid()));
    fs::create_directories(folder());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder(), ec);
    });
    auto* s = new sim::SimPlatform(folder().string());
    plat::install(s->platform());
    return s;
  }();
  return *sim;
}

// The file `found` holds `whole` from its start, and past it only bytes of `other` at their
// own places: a write cut short between `whole` and `other`.
bool wholeThenOther(const std::string& found, const std::string& whole, const std::string& other) {
  if (found.size() < whole.size() || found.compare(0, whole.size(), whole) != 0) return false;
  const std::size_t past = found.size() - whole.size();
  return past == 0 || (other.size() >= found.size() &&
                       found.compare(whole.size(), past, other, whole.size(), past) == 0);
}

std::optional<std::string> hostBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  sim::SimPlatform& sim = platform();
  const bool heldSave = data[0] & 1;
  const bool exists = (data[0] & 2) != 0;
  const std::optional<int> kill =
      (data[0] & 4) ? std::optional<int>((data[0] >> 3) & 7) : std::nullopt;
  const unsigned room = data[1] | (data[2] << 8);
  const std::string rest(reinterpret_cast<const char*>(data) + 5, size - 5);
  const std::size_t oldLength = (data[3] | (data[4] << 8)) % (rest.size() + 1);
  const std::string old = exists ? rest.substr(0, oldLength) : "";
  const std::string fresh = exists ? rest.substr(old.size()) : rest;

  const std::string name = "C:\\Quarnel\\file.bin";
  const fs::path host = folder() / "file.bin";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
  if (exists) std::ofstream(host, std::ios::binary) << old;
  sim.releaseFile(name);
  if (heldSave && exists) sim.holdFile(name, true);
  sim.setDiskFree(room == 0xFFFF ? std::nullopt : std::optional<std::uint64_t>(room));

  sim.killAfter(kill);
  const bool wrote = heldSave ? sim.writeFile(name, fresh) : sim.overwriteFile(name, fresh);
  const bool killed = sim.killed();
  sim.killAfter(std::nullopt);
  const std::optional<std::uint64_t> roomAfter = sim.diskFree();
  sim.setDiskFree(std::nullopt);
  sim.releaseFile(name);

  const std::optional<std::string> found = hostBytes(host);
  if (killed) {
    check(!wrote);
    check(found || !exists);
    if (found) check(wholeThenOther(*found, old, fresh) || wholeThenOther(*found, fresh, old));
  } else if (wrote) {
    std::string expected = fresh;
    if (!heldSave && old.size() > fresh.size()) expected += old.substr(fresh.size());
    check(found == expected);
  } else {
    check(exists ? found == old : !found);
  }
  // The disk's room goes with the file's length: what it grew by taken, what it shrank by
  // given back.
  if (room != 0xFFFF) {
    const std::size_t length = found ? found->size() : 0;
    check(roomAfter && *roomAfter + length == room + old.size());
  }
  // The disk only ever refuses for want of room here, and what a write needs is room for what
  // the file grows by (its old bytes hold theirs): one the program was not killed in goes
  // through exactly when the disk has that room, and otherwise says it failed (with the old
  // file whole, above).
  const std::size_t growth = fresh.size() > old.size() ? fresh.size() - old.size() : 0;
  if (!killed) check(wrote == (room == 0xFFFF || room >= growth));
  sim.log.clear();
  return 0;
}
