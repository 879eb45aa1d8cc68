#include "platform/sim/system.h"

namespace sim {

// --- System -----------------------------------------------------------------------------------

bool SimSystem::mutexExists(const std::string& name) { return mutexes_.count(name) != 0; }

bool SimSystem::createMutex(const std::string& name) {
  mutexes_.insert(name);
  return true;
}

bool SimSystem::shellOpen(const std::string& file, const std::string& params, const std::string&) {
  events_.emit("run " + file + (params.empty() ? "" : " " + params));
  return true;
}

void SimSystem::sleep(unsigned milliseconds) {
  events_.emit("sleep " + std::to_string(milliseconds));
  clock_ += milliseconds;
}

plat::LocalTime SimSystem::localTime() {
  // A fixed date, moved on by the virtual clock.
  std::uint64_t ms = clock_;
  plat::LocalTime t{2026, 12, 14, 12, 0, 0, 0};
  t.millisecond = static_cast<int>(ms % 1000);
  std::uint64_t s = ms / 1000;
  t.second = static_cast<int>(s % 60);
  t.minute = static_cast<int>((s / 60) % 60);
  t.hour = static_cast<int>((12 + s / 3600) % 24);
  return t;
}

std::optional<std::string> SimSystem::registryRead(const std::string& key,
                                                   const std::string& name) {
  auto it = registry.find(key + "\\" + name);
  if (it == registry.end()) return std::nullopt;
  return it->second;
}

bool SimSystem::registryWrite(const std::string& key, const std::string& name,
                              const std::string& value) {
  registry[key + "\\" + name] = value;
  events_.emit("registry-write " + quoted(key + "\\" + name) + " " + quoted(value));
  return true;
}

bool SimSystem::registryDelete(const std::string& key, const std::string& name) {
  bool had = registry.erase(key + "\\" + name) != 0;
  if (had) events_.emit("registry-delete " + quoted(key + "\\" + name));
  return had;
}

std::optional<std::string> SimSystem::clipboardText() {
  if (clipboard.empty()) return std::nullopt;
  return clipboard;
}

bool SimSystem::setClipboardText(plat::WindowId, const std::string& text) {
  clipboard = text;
  events_.emit("clipboard " + std::to_string(text.size()));
  return true;
}

bool SimSystem::captureScreen(int& width, int& height, std::vector<std::uint8_t>& bgr) {
  width = screenW_;
  height = screenH_;
  bgr.assign(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* px = &bgr[(static_cast<std::size_t>(y) * width + x) * 3];
      px[0] = static_cast<std::uint8_t>(x);
      px[1] = static_cast<std::uint8_t>(y);
      px[2] = 0x80;
    }
  return true;
}

void SimSystem::terminateApplication() {
  if (onTerminate) onTerminate();
}

}  // namespace sim
