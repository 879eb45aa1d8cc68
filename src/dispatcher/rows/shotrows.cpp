// The rows that work with files: the screenshot (slot 209) and the replay copy (slot 210),
// tested at the end of every tick also without the game, and the "Replays" rows that step
// through the copies (358 next, 357 previous) and copy the chosen one back to the game (359).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dispatcher/chain.h"
#include "dispatcher/dispatcher.h"
#include "dispatcher/image/bmpfile.h"
#include "dispatcher/image/jpegfile.h"
#include "dispatcher/shotfiles.h"
#include "game/gameaccess.h"
#include "info/settings.h"
#include "main/main.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

constexpr std::uint16_t kPreviousReplaySlot = 357, kNextReplaySlot = 358, kCopyBackSlot = 359;
constexpr std::uint8_t kShotBmp = 0, kShotJpeg = 1;
constexpr unsigned kShotPause = 200;  // ms between the capture and the message

void show(RowCall& call, const std::string& text) { call.main.ShowText(text); }

// A folder that is there or could be made with all its parents; else the message says so.
bool folderReady(RowCall& call, const std::string& dir) {
  if (plat::files().directoryExists(dir) || MyCreateDir(dir)) return true;
  show(call, "Cannot Create Dir \"" + dir + "\"!");
  return false;
}

int textOrder(const std::string& a, const std::string& b) {
  return plat::system().compareTextNoCase(a, b);
}

// --- Screenshot ------------------------------------------------------------------------------

// The screen in the file format of the settings, BMP or JPEG.
std::string shotFile(const plat::Image& shotBitmap) {
  if (shotFormat == kShotBmp) return encodeBmp(shotBitmap, bmpDepthFor(shotQuality, shotBitmap.deviceBits));
  JpegFile shotJpeg = encodeJpeg(shotBitmap, shotQuality);
  if (!shotJpeg.error.empty()) throw ui::LibraryError(shotJpeg.error);
  return std::move(shotJpeg.bytes);
}

bool knownShotFormat() { return shotFormat == kShotBmp || shotFormat == kShotJpeg; }

// A file that cannot be made ends the tick in the library's error box; the file is written
// whole under its name or not at all. A format that is neither (a hand-edited setting, which
// the settings page shows as none chosen) saves nothing, so nothing claims a saved shot.
void takeScreenshot(RowCall& call) {
  if (!knownShotFormat() || !folderReady(call, saveDir)) return;
  std::string file, name;
  {
    plat::Image shotBitmap;
    if (!plat::system().captureScreen(shotBitmap)) throw ui::LibraryError("Out of system resources");
    const std::string stamp = shotStamp(shotClock());
    file = shotFile(shotBitmap);
    name = saveDir + screenshotName(stamp, shotFormat == kShotJpeg);
  }
  dropCutWrites(saveDir, kCutShotMask);
  if (!plat::files().writeFile(name, file))
    throw ui::LibraryError("Cannot create file \"" + name + "\"");
  plat::system().sleep(kShotPause);
  show(call, "Screenshot is Saved");
}

// --- Replays ---------------------------------------------------------------------------------

// The game's replay under the smallest free number of the copy folder; an existing copy is
// never replaced.
void copyReplay(RowCall& call) {
  if (!folderReady(call, copyToDir)) return;
  const std::string source = gameReplayPath();
  if (source.empty() || !plat::files().fileExists(source)) return show(call, "Replay not Exists!");
  dropCutWrites(copyToDir, kCutCopyMask);
  replayNo = 1;
  while (plat::files().fileExists(copyToDir + replayCopyName(replayNo))) ++replayNo;
  const bool copied = plat::files().copyFile(source, copyToDir + replayCopyName(replayNo), true);
  show(call, copied ? "Replay is Copied" : "Cannot Copy Replay");
}

// A missing folder or one without copies ends it silently.
void stepReplays(RowCall& call, ReplayStep step) {
  if (!plat::files().directoryExists(copyToDir)) return;
  std::vector<std::string> names = plat::files().listFiles(copyToDir, kReplayMask);
  if (names.empty()) return;
  sortNames(names, textOrder);
  replayFile = stepReplay(names, replayFile, step, textOrder);
  const auto written = plat::files().fileTime(copyToDir + replayFile);
  show(call, replayFile + " - " +
                 (written ? replayTimeText(*written, plat::system().timeSeparator()) : ""));
}

void nextReplay(RowCall& call) { stepReplays(call, ReplayStep::Next); }
void previousReplay(RowCall& call) { stepReplays(call, ReplayStep::Previous); }

void copySelectedReplay(RowCall& call) {
  if (replayFile.empty()) return show(call, "Replay not Selected!");
  const std::string selected = copyToDir + replayFile;
  if (!plat::files().fileExists(selected)) return show(call, "Selected Replay not Exists!");
  const std::string target = gameReplayPath();
  const bool copied = !target.empty() && plat::files().copyFile(selected, target, false);
  show(call, copied ? "Replay is Copied" : "Cannot Copy Replay");
}

constexpr RowActionEntry kActions[] = {
    {kScreenshotSlot, takeScreenshot},
    {kReplaySlot, copyReplay},
    {kPreviousReplaySlot, previousReplay},
    {kNextReplaySlot, nextReplay},
    {kCopyBackSlot, copySelectedReplay},
};

}  // namespace

QUARNEL_ROW_TABLE(shotrows, kActions);

}  // namespace quarnel
