/*
 * Simulated system state held in plain containers: mutex names in a set, the registry as a map
 * keyed by "key\\name", the clipboard as a string, and a virtual clock. Calls that change the
 * registry or clipboard, sleep or run a program each emit one event line. The optional `onRun` and
 * `onTerminate` hooks let the runner react.
 */
#include "platform/sim/system.h"

#include <algorithm>
#include <cctype>

#include "platform/sim/codepages.h"

namespace sim {

// --- System -----------------------------------------------------------------------------------

bool SimSystem::mutexExists(const std::string& name) { return mutexes_.count(name) != 0; }

// Always reports success; creating an existing name leaves the set as it was.
bool SimSystem::createMutex(const std::string& name) {
  mutexes_.insert(name);
  return true;
}

std::string SimSystem::ansiToUtf8(std::string_view ansi, unsigned codePage) {
  return sim::ansiToUtf8(ansi, codePage);
}

std::string SimSystem::utf8ToAnsi(std::string_view utf8, unsigned codePage, bool* replaced) {
  return sim::utf8ToAnsi(utf8, codePage, replaced);
}

bool SimSystem::shellOpen(const std::string& file, const std::string& params, const std::string&) {
  // The space and parameters appear only when parameters are given.
  events_.emit("run " + file + (params.empty() ? "" : " " + params));
  if (onRun) onRun(file);
  return true;
}

void SimSystem::sleep(unsigned milliseconds) {
  events_.emit("sleep " + std::to_string(milliseconds));
  // Sleeping waits no real time; it only moves the virtual clock.
  clock_ += milliseconds;
}

plat::LocalTime SimSystem::localTime() {
  // A fixed date, moved on by the virtual clock.
  std::uint64_t ms = clock_;
  // Only the time of day moves; the date fields stay fixed even when the hour wraps past midnight.
  // For example, a clock of 3,723,500 ms reads 13:02:03.500.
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
  // Key and name are joined with one backslash, the same form used as the map key in write and
  // delete.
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
  // Only an existing entry is logged, so deleting a missing value leaves no line and returns
  // false.
  bool had = registry.erase(key + "\\" + name) != 0;
  if (had) events_.emit("registry-delete " + quoted(key + "\\" + name));
  return had;
}

std::optional<std::string> SimSystem::clipboardText() {
  // An empty clipboard reads as holding no text.
  if (clipboard.empty()) return std::nullopt;
  return clipboard;
}

bool SimSystem::setClipboardText(plat::WindowId, const std::string& text) {
  clipboard = text;
  events_.emit("clipboard " + std::to_string(text.size()));
  return true;
}

bool SimSystem::captureScreen(plat::Image& image) {
  // Row-major pixels, each one colored from 0x80 and the low byte of its y and x, so the picture
  // repeats every 256 pixels.
  image.resize(screenW_, screenH_);
  image.deviceBits = 32;
  for (int y = 0; y < screenH_; ++y)
    for (int x = 0; x < screenW_; ++x)
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screenW_) +
                   static_cast<std::size_t>(x)] =
          plat::rgbPixel(0x80, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x));
  return true;
}

void SimSystem::terminateApplication() {
  // Without a hook, the request does nothing.
  if (onTerminate) onTerminate();
}

}  // namespace sim
