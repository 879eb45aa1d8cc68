#include "game/gameaccess.h"

#include "platform/utf8.h"


namespace quarnel {

GameAccessUnit gameAccessUnit;

bool GameMemory::readBytes(Addr address, void* buffer, std::size_t size) const {
  std::size_t done = 0;
  return plat::desktop().readMemory(handle_, address, buffer, size, &done);
}

bool GameMemory::writeBytes(Addr address, const void* data, std::size_t size) const {
  std::size_t done = 0;
  return plat::desktop().writeMemory(handle_, address, data, size, &done);
}

bool GameMemory::writeProtected(Addr address, const void* data, std::size_t size) const {
  auto& desktop = plat::desktop();
  std::uint32_t oldProtect = 0;
  bool raised =
      desktop.protectMemory(handle_, address, size, plat::kPageExecuteReadWrite, &oldProtect);
  bool written = writeBytes(address, data, size);
  if (raised) {
    std::uint32_t ignored = 0;
    desktop.protectMemory(handle_, address, size, oldProtect, &ignored);
  }
  return written;
}

void GameHandle::close() {
  if (handle_) plat::desktop().closeHandle(std::exchange(handle_, 0));
}

plat::WindowId findGameWindow(ByTitle byTitle) {
  gameHwnd = plat::desktop().findWindow(wndClass, byTitle == ByTitle::Yes ? &wndTitle : nullptr);
  return gameHwnd;
}

GameHandle openGame(plat::WindowId window) {
  gamePid = plat::desktop().windowProcessId(window);
  return GameHandle(plat::desktop().openProcess(plat::kProcessAllAccess, gamePid));
}

GameHandle findAndOpenGame(ByTitle byTitle) {
  if (!findGameWindow(byTitle)) return GameHandle();
  return openGame();
}

GameHandle openGameOf(plat::WindowId window) {
  auto pid = plat::desktop().windowProcessId(window);
  return GameHandle(plat::desktop().openProcess(plat::kProcessAllAccess, pid));
}

bool gameInForeground() {
  return findGameWindow(ByTitle::No) && plat::desktop().foregroundWindow() == gameHwnd;
}

void EnableDebugPrivilege(bool value) {
  if (sampMode) plat::desktop().setDebugPrivilege(value);
}

bool OnMission(const GameMemory& game) {
  return game.read<std::uint32_t>(gameAddrs.at(fixed::onMissionAddr)) == 1;
}

int KillProcess(const std::string& exeName) {
  auto& desktop = plat::desktop();
  int result = 0;
  for (const auto& entry : desktop.listProcesses()) {
    auto cut = entry.exeName.find_last_of("\\:");
    std::string bare = cut == std::string::npos ? entry.exeName : entry.exeName.substr(cut + 1);
    if (!plat::equalsNoCase(bare, exeName) && !plat::equalsNoCase(entry.exeName, exeName))
      continue;
    plat::ProcessHandle h = desktop.openProcess(plat::kProcessTerminate, entry.pid);
    result = h && desktop.terminateProcess(h, 0) ? 1 : 0;
    if (h) desktop.closeHandle(h);
  }
  return result;
}

bool MyCreateDir(const std::string& dir) {
  auto& files = plat::files();
  for (std::size_t i = 0; i < dir.size(); ++i) {
    if (dir[i] != '\\' && i + 1 != dir.size()) continue;
    std::string level = dir.substr(0, i + 1);
    if (!files.directoryExists(level) && !files.createDirectory(level)) return false;
  }
  return files.directoryExists(dir);
}

}  // namespace quarnel
