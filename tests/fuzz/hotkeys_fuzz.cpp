// libFuzzer target: the hotkey file reader over any file. An input whose first byte is even
// becomes a file of exactly 756 bytes (cut or filled with zeros), so that most runs reach
// the words; an odd one gives the rest as it is, of any length. Then:
// - nothing crashes, and the sanitizers see nothing;
// - a file of another size is deleted and every slot takes its default;
// - every slot takes its word, or its default for a word 0, unless a lower slot took the same
//   binding first: then it is unassigned; so no slot holds 0 and no binding is held twice;
// - the table written back reads back the same, and the file of 756 bytes stays.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/memoryplatform.h"
#include "info/hotkeys.h"
#include "resources/defhotkeys.h"

namespace {

using fuzz::check;
using namespace quarnel;

const std::string kPath = "C:\\Quarnel\\Quarnel_Keys.gtk";

THotkey wordOf(const std::string& image, int slot) {
  const auto lo = static_cast<std::uint8_t>(image[2 * (slot - 1)]);
  const auto hi = static_cast<std::uint8_t>(image[2 * (slot - 1) + 1]);
  return makeHotkey(hi, lo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
  if (size == 0) return 0;
  std::string image(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) image.resize(kHotkeyFileSize, '\0');
  memory.files.clear();
  memory.files[kPath] = image;
  keysFile = kPath;

  LoadHotkeys();
  const bool whole = image.size() == kHotkeyFileSize;
  check(memory.fileExists(kPath) == whole);
  check(hotkeys[0] == kUnassigned);
  std::set<THotkey> claimed;  // the bindings lower slots hold
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    const THotkey word = whole ? wordOf(image, slot) : THotkey{0};
    const THotkey source = word ? word : defHotkeys[slot];
    const bool taken = !claimed.insert(source).second;
    check(hotkeys[slot] == (taken ? kUnassigned : source));
    check(hotkeys[slot] != 0);
  }

  const HotkeyTable loaded = hotkeys;
  check(SaveHotkeys());
  check(memory.files[kPath].size() == kHotkeyFileSize);
  LoadHotkeys();
  check(hotkeys == loaded);
  return 0;
}
