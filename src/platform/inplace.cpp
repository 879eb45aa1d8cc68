#include "platform/inplace.h"

#include <algorithm>

namespace plat {

bool writeInPlace(OpenFile& file, std::string_view data, bool cut) {
  const std::optional<std::uint64_t> oldLength = file.size();
  if (!oldLength) return false;
  const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(*oldLength, data.size()));
  // The growth is written first, behind the old end, so that a disk without room for it
  // fails before a byte of the old content is touched; what landed of it goes again.
  if (data.size() > kept &&
      (!file.writeAt(kept, data.substr(kept)) || !file.flush())) {
    file.setLength(*oldLength);
    return false;
  }
  if (!file.writeAt(0, data.substr(0, kept))) {
    file.setLength(*oldLength);
    return false;
  }
  if (cut && data.size() < *oldLength && !file.setLength(data.size())) return false;
  return file.flush();
}

}  // namespace plat
