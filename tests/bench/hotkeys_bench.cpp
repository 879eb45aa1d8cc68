// One dispatcher tick's worth of binding tests: every slot the dispatcher tests, against a
// key state with a few keys down. The tick period is 15 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "info/hotkeys.h"
#include "main/keyinput.h"

namespace quarnel {
namespace {

// Slots tested elsewhere (garage quick slots, trainer on/off, continuous effects) or nowhere.
constexpr std::array<int, 10> kNotDispatcherSlots = {111, 112, 168, 234, 236,
                                                     238, 239, 277, 316, 346};

std::vector<std::uint16_t> dispatcherSlots() {
  std::vector<std::uint16_t> slots;
  for (int s = 1; s <= kHotkeySlots; ++s)
    if (std::find(kNotDispatcherSlots.begin(), kNotDispatcherSlots.end(), s) ==
        kNotDispatcherSlots.end())
      slots.push_back(static_cast<std::uint16_t>(s));
  return slots;
}

void BM_DispatcherSlotsPass(benchmark::State& state) {
  hotkeys = defHotkeys;
  const std::vector<std::uint16_t> slots = dispatcherSlots();
  if (slots.size() != 368) state.SkipWithError("expected 368 dispatcher slots");
  std::fill(std::begin(keyState), std::end(keyState), 0);
  keyState[dik::W] = keyState[dik::LShift] = keyState[kcLMB] = 0x80;  // playing, no hotkey
  for (auto _ : state) {
    int fired = 0;
    for (std::uint16_t slot : slots) fired += GetKS2(slot);
    benchmark::DoNotOptimize(fired);
  }
  state.counters["slots"] = static_cast<double>(slots.size());
}
BENCHMARK(BM_DispatcherSlotsPass);

}  // namespace
}  // namespace quarnel
