// A handle paired with another game's id by a class of one's own built on the gate.
#include "game/gameaccess.h"

namespace quarnel {

// A class over the gate reads through it; that much compiles.
struct Reader : GameMemory {
  std::uint32_t money() const { return read<std::uint32_t>(0xB7CE50); }
#ifdef QUARNEL_SNEAK
  Reader(plat::ProcessHandle handle, const GameId& another) {
    handle_ = handle;
    id_ = another;
  }
#endif
};

}  // namespace quarnel
