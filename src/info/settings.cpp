#include "info/settings.h"

#include "platform/platform.h"

namespace quarnel {

std::string curLang = "English";
bool showMessages = true;
std::uint8_t typeMethod = 2;
std::uint8_t m1Delay1 = 5, m1Delay2 = 5, m2Delay1 = 80, m2Delay2 = 80;
std::string gtaDir, saveDir, copyToDir, gtfDir;
bool runSamp = false;
bool stayOnTop = false;

namespace {
std::string withBackslash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}
}  // namespace

void setFolderDefaults() {
  const std::string current = plat::files().currentDirectory();
  if (gtaDir.empty()) gtaDir = current;
  if (saveDir.empty()) saveDir = withBackslash(current);
  if (copyToDir.empty()) copyToDir = withBackslash(current);
  if (gtfDir.empty()) gtfDir = current + "\\Places";
}

}  // namespace quarnel
