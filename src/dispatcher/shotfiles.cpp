/*
 * Builds the names and paths the screenshot and replay rows use: the documents folder and the
 * game's replay below it, stamp texts from a plat::LocalTime, and file names. It also deletes
 * leftover temporary files by mask, and sorts and steps through replay copy names with a caller's
 * TextOrder. shotsUnit holds the state the header's names refer to.
 */
#include "dispatcher/shotfiles.h"

#include <algorithm>
#include <cstdio>

#include "info/settings.h"

namespace quarnel {

ShotsUnit shotsUnit;

Clock systemClock() {
  // The lambda asks the platform at each call, so each stamp takes the time of that call.
  return [] { return plat::system().localTime(); };
}

std::string GetMyDocuments() {
  std::string path = plat::system().documentsFolder();
  // A backslash is added only when neither separator ends the path; an empty path stays empty so
  // callers can test it.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

std::string gameReplayPath() {
  // Without a documents folder the name would be relative, or lead to the root of a drive.
  const std::string documents = GetMyDocuments();
  return documents.empty() ? std::string() : documents + kGameReplay;
}

std::string shotStamp(const plat::LocalTime& t) {
  char text[128];
  std::snprintf(text, sizeof text, "%d.%d.%04d %d-%02d-%02d-%d", t.day, t.month, t.year, t.hour,
                t.minute, t.second, t.millisecond);
  return text;
}

std::string screenshotName(const std::string& stamp, bool jpeg) {
  return "Screenshot " + stamp + (jpeg ? ".jpg" : ".bmp");
}

void dropCutWrites(const std::string& dir, const char* mask) {
  if (dir.empty()) return;
  // Each listed name is joined straight onto dir, so dir must already end in its separator.
  for (const std::string& name : plat::files().listFiles(dir, mask)) plat::files().deleteFile(dir + name);
}

void dropCutWritesAtStart() {
  dropCutWrites(saveDir, kCutShotMask);
  dropCutWrites(copyToDir, kCutCopyMask);
}

std::string replayCopyName(int n) { return "replay" + std::to_string(n) + ".rep"; }

std::string replayTimeText(const plat::LocalTime& t, char timeSeparator) {
  char text[128];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %d%c%02d%c%02d", t.day, t.month, t.year,
                t.hour, timeSeparator, t.minute, timeSeparator, t.second);
  return text;
}

void sortNames(std::vector<std::string>& names, const TextOrder& order) {
  // The stable sort keeps names the order calls equal, such as those differing only in case, in
  // their listed order.
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return order(a, b) < 0; });
}

std::string stepReplay(const std::vector<std::string>& names, const std::string& current,
                       ReplayStep step, const TextOrder& order) {
  if (names.empty()) return {};
  auto at = std::find_if(names.begin(), names.end(),
                         [&](const std::string& name) { return order(name, current) == 0; });
  if (current.empty() || at == names.end()) return names.front();
  const std::size_t i = static_cast<std::size_t>(at - names.begin()), n = names.size();
  // Adding n before subtracting keeps the unsigned index from going below zero: with n = 3 and i =
  // 0, Previous gives (0 + 3 - 1) % 3 = 2, and Next from i = 2 gives 0.
  return names[step == ReplayStep::Next ? (i + 1) % n : (i + n - 1) % n];
}

}  // namespace quarnel
