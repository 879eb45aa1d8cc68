// A player's file that exists at start but cannot be read (another program holds it open):
// the run goes on with defaults, and those must never go over the file. Before each write
// the owner looks at it again. The hotkey table can still take the file once it opens (the
// key dialog does so before its change); the settings, spread over every window, cannot, so
// their file is written only once it is gone. A file left alone is the player's, and he is
// told once, per file and run, why this run's values are not saved into it.
//
//   noteStartRead(settingsUnread, settingsFile, !ini.unreadable());
//   if (!mayWriteOver(settingsUnread, settingsFile)) return;   // at a writer
#pragma once

#include <string>

namespace quarnel {

struct UnreadFile {
  bool unread = false;  // it existed but could not be read when the run took its values
  bool told = false;    // the player has been told this run
};

// After a start-up read of `path`: `read` false for a file that is there marks it unread.
void noteStartRead(UnreadFile& file, const std::string& path, bool read);

// Whether a write may go over `path`. A file marked unread may take this run's values only
// once it is gone (nothing of the player's is left in it); while it is there, readable again
// or not, the values the run holds are not the player's, so it is left alone and the player
// is told (once).
bool mayWriteOver(UnreadFile& file, const std::string& path);

// The box that tells the player, once per file and run.
void tellNotSaved(UnreadFile& file, const std::string& path);

}  // namespace quarnel
