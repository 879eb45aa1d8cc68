#include "main/program.h"

#include "dispatcher/shotfiles.h"
#include "info/definebtn.h"
#include "info/info.h"
#include "info/settings.h"
#include "info/settingsfile.h"
#include "info/weapon.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/platform.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
#include "ui/application.h"

namespace quarnel {

namespace {

constexpr const char* kMutexName = "Quarnel_Mutex";

bool IsAlreadyRunning() {
  auto& sys = plat::system();
  if (sys.mutexExists(kMutexName)) return true;
  sys.createMutex(kMutexName);  // held for the life of the process
  return false;
}

// While the windows are made, their creation handlers read the settings file from one parse.
struct SharedStartSettings {
  SharedStartSettings() { shareStartSettings = true; }
  ~SharedStartSettings() {
    shareStartSettings = false;
    startSettings.reset();
  }
  SharedStartSettings(const SharedStartSettings&) = delete;
  SharedStartSettings& operator=(const SharedStartSettings&) = delete;
};

}  // namespace

bool ProgramStart(bool showMain) {
  if (IsAlreadyRunning()) return false;
  auto& app = ui::app();
  app.setTitle("Quarnel");
  setFolderDefaults();
  // The game reads its user tracks when it starts, by the program or by the player: a save
  // of them stopped half way is carried through now. What cannot be is told when the program
  // starts the game, which it then does not.
  (void)Tplayfrm::SettleGameFolder();
  SharedStartSettings shared;
  // Each window's creation may use only the windows created before it.
  app.createForm(mainfrm);
  // The main window shows with what the panel's creation will give it, and its first
  // showing starts the game from the folder the settings name.
  TakeMainWindowChoices(*settingsAtStart());
  // The player sees it while the others are made; no message is taken until the loop runs.
  if (showMain && !app.terminated()) app.run();
  app.createForm(aboutfrm);
  app.createForm(telfrm);
  app.createForm(deffrm);
  app.createForm(infofrm);
  app.createForm(garfrm);
  app.createForm(statsfrm);
  app.createForm(playfrm);
  app.createForm(wpfrm);
  app.createForm(trainfrm);
  dropCutWritesAtStart();
  return true;
}

void ProgramEnd() {
  ui::app().destroyForms();
  mainfrm = nullptr;
  aboutfrm = nullptr;
  telfrm = nullptr;
  deffrm = nullptr;
  infofrm = nullptr;
  garfrm = nullptr;
  statsfrm = nullptr;
  playfrm = nullptr;
  wpfrm = nullptr;
  trainfrm = nullptr;
  // A handle outliving the program would be closed through a platform that is gone.
  closeKeptHandles();
}

int ProgramMain(const std::function<void()>& messageLoop) {
  if (!ProgramStart(true)) return 0;
  if (!ui::app().terminated()) messageLoop();
  ProgramEnd();
  return 0;
}

}  // namespace quarnel
