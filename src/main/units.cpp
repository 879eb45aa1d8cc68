/*
 * Walks the tuple of every unit to close its kept game handles or to reset it wholly.
 */
#include "main/units.h"

#include <type_traits>

namespace quarnel {

void closeKeptHandles() {
  std::apply(
      [](auto&... unit) {
        auto close = [](std::string_view, auto& member) {
          // Only members exactly of type GameHandle, after stripping const and reference, are
          // closed; every other member is skipped at compile time.
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, GameHandle>)
            member.close();
        };
        (unit.forEachMember(close), ...);
      },
      allUnits());
}

void resetAllUnits() {
  closeKeptHandles();
  std::apply([](auto&... unit) { (unit.reset(), ...); }, allUnits());
  gameAddrs = initialAddrs();
}

}  // namespace quarnel
