/*
 * Guards player files that existed but could not be read at start, refusing writes over them and
 * telling the player once.
 */
#include "main/unreadfiles.h"

#include "main/texts.h"
#include "platform/platform.h"

namespace quarnel {

void noteStartRead(UnreadFile& file, const std::string& path, bool read) {
  // A file that is missing stays unmarked.
  if (!read && plat::files().fileExists(path)) file.unread = true;
}

bool mayWriteOver(UnreadFile& file, const std::string& path) {
  if (!file.unread) return true;
  if (!plat::files().fileExists(path)) {
    // The file is gone, so the mark clears and later writes pass.
    file.unread = false;
    return true;
  }
  tellNotSaved(file, path);
  return false;
}

void tellNotSaved(UnreadFile& file, const std::string& path) {
  if (file.told) return;
  file.told = true;
  plat::dialogs().messageBox(0, unreadAtStartMsg + "\r\n" + path, warningCaption,
                             plat::MsgIcon::Warning, plat::MsgButtons::Ok);
}

}  // namespace quarnel
