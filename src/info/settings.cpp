/*
 * Fills each empty folder setting from the current folder: screenshot and replay folders get a
 * trailing backslash, and gtfDir gets its Places subfolder.
 */
#include "info/settings.h"

#include "platform/platform.h"

namespace quarnel {

SettingsUnit settingsUnit;

void setFolderDefaults() {
  const std::string current = plat::files().currentDirectory();
  if (gtaDir.empty()) gtaDir = current;
  if (saveDir.empty()) saveDir = withBackslash(current);
  if (copyToDir.empty()) copyToDir = withBackslash(current);
  if (gtfDir.empty()) gtfDir = current + "\\Places";
}

}  // namespace quarnel
