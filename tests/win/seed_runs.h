// The seeds a seeded check takes from the environment, as the walks (QUARNEL_WALK) and the
// tree's reference check (QUARNEL_TREE_SEEDS) read them: a list "<item>[,<item>...]" of a seed
// "<seed>" or a run of seeds "<first>-<last>", each with ":<steps>" where the check takes a
// length.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace wintest {

struct SeedRun {
  std::uint32_t first = 0, last = 0;
  std::optional<int> steps;
};

inline std::vector<SeedRun> seedRuns(const std::string& asked) {
  std::vector<SeedRun> runs;
  std::stringstream list(asked);
  for (std::string one; std::getline(list, one, ',');) {
    char* end = nullptr;
    SeedRun run;
    run.first = run.last = static_cast<std::uint32_t>(std::strtoul(one.c_str(), &end, 10));
    if (*end == '-') run.last = static_cast<std::uint32_t>(std::strtoul(end + 1, &end, 10));
    if (*end == ':') run.steps = std::atoi(end + 1);
    runs.push_back(run);
  }
  return runs;
}

// Each seed of the runs in turn.
template <class Each>
void forEachSeed(const std::vector<SeedRun>& runs, Each each) {
  for (const SeedRun& run : runs)
    for (std::uint64_t seed = run.first; seed <= run.last; ++seed)
      each(static_cast<std::uint32_t>(seed), run);
}

}  // namespace wintest
