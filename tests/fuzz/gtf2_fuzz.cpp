// libFuzzer target: the teleporter's list-file reader over any file. The first input byte
// chooses the system code page (1252, 1251 or 1250), the rest is the file. Then:
// - nothing crashes, hangs or allocates without bound, and the sanitizers see nothing;
// - a failure is one of the reader's messages;
// - a list that reads writes a file that reads back to the same list, byte for byte when
//   written again.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/memoryplatform.h"
#include "tools/teleporter/telfile.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "gtf2_fuzz: %s\n", what);
  std::abort();
}

bool knownMessage(const std::string& m) {
  using namespace quarnel;
  for (const char* known :
       {kTelNotEnoughData, kTelWrongFormat, kTelUnknownVersion, kTelAnchorMissing, kTelDataAfterEnd,
        kTelReadError, kTelInvalidValue, kTelTooDeep})
    if (m == known) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform::installed();
  if (size == 0) return 0;
  const unsigned codePage = fuzz::kCodePages[data[0] % std::size(fuzz::kCodePages)];
  std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  quarnel::TelReadResult read = quarnel::readTreeFile(file, codePage);
  if (read.error) {
    check(knownMessage(*read.error), "a failure with an unknown message");
    return 0;
  }
  std::string written = quarnel::writeTreeFile(read.roots);
  quarnel::TelReadResult again = quarnel::readTreeFile(written, codePage);
  check(!again.error, "a written list does not read back");
  check(quarnel::writeTreeFile(again.roots) == written, "a written list reads back different");
  return 0;
}
