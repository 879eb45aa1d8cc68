// The playlist editor for the game's user tracks: the current list (what the game's
// user-track files hold) above, the files to add below, filled by a folder search, a file
// dialog or files dropped from the shell. Its lists' rules are tracklist.h's, the files
// usertracks.h's, the search foldersearch.h's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/unitstate.h"
#include "platform/platform.h"
#include "tools/playlist/tracklist.h"
#include "ui/controls.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The window's description.
const ui::FormDesc& playlistForm();

class Tplayfrm : public ui::Form {
 public:
  Tplayfrm();

  ui::ListBox& datList;  // the current list
  ui::ListBox& addList;  // the files to add
  ui::StatusBar& datStatus;
  ui::StatusBar& addStatus;
  ui::Panel& Panel1;  // the search settings, shown while setbtn is down
  ui::CheckBox &setbtn, &mp3Check, &wmaCheck, &oggCheck, &wavCheck, &subfCheck;

  // Both status bars: "Total: " and "Selected: " with the counts of the list above them.
  void UpdateItems();
  // The user's documents folder + "GTA San Andreas User Files\", where the game keeps its
  // user-track files.
  static std::string GetMyDocDir();
  // The game reads the pair of its own folder when it starts: a save of it that a kill
  // stopped is finished or undone before the program starts the game. The file that keeps the
  // pair's names from holding one list's files (another program holds it), nothing when they
  // hold one.
  static std::optional<std::string> SettleGameFolder();
  // The current list as the pair at `fileName` and its "sa-utrax.dat": true when written. A
  // track whose path the code page cannot hold, or another list of the folder whose save is
  // not finished, is named in a message and nothing is written (false); a failed write raises
  // ui::LibraryError. Neither changes any state.
  bool SaveDat(const std::string& fileName);
  // The current list from the pair; a pair that does not read whole changes nothing and says
  // so (ui::LibraryError naming the file that failed, or a box naming a file that is no list).
  void LoadDat(const std::string& fileName);
  // Exactly the entries of kind `kind` (0 mp3, 1 wma, 2 ogg, 3 wav) become selected.
  void SelectByExt(ui::ListBox& list, int kind);

  // Handlers joined by the window's tables.
  void FormCreate(ui::Component&);
  void FormDestroy(ui::Component&);
  void FormShow(ui::Component&);
  void FormCloseQuery(ui::Component&, bool& canClose);
  void WMDropFiles(ui::Component&, const std::vector<std::string>& files);
  void newbtnClick(ui::Component&);
  void openbtnClick(ui::Component&);
  void savebtnClick(ui::Component&);
  void msaveClick(ui::Component&);
  void datDeleteSelected(ui::Component&);
  void datDeleteAll(ui::Component&);
  void addDeleteSelected(ui::Component&);
  void addDeleteAll(ui::Component&);
  void addfolbtnClick(ui::Component&);
  void maddfilesClick(ui::Component&);
  void addSelected(ui::Component&);
  void addAll(ui::Component&);
  void selectByType(ui::Component& item);  // a "Select MP3".."Select WAV" item: tag = kind
  void selectAll(ui::Component& item);
  void setbtnClick(ui::Component&);
  void listKeyDown(ui::Component& list, int& key, ui::ShiftState);
  void listMouseUp(ui::Component&, ui::MouseButton, ui::ShiftState, int, int);
  void PopupMenu7Popup(ui::Component&);
  void PopupMenu6Popup(ui::Component&);
  void dropButtonClick(ui::Component& arrow);  // a tool button's arrow opens its menu

  void setBounds(int left, int top, int width, int height) override;

 private:
  enum class SaveAnswer { saved, cancelled, refused };
  // Saves to the current file, or asks for one: cancelled when the dialog was, refused when
  // a track's path cannot be written.
  SaveAnswer save();
  // The save question: Yes, No or Cancel.
  plat::MsgResult askToSave();
  void clearCurrent();
  ui::ListBox& listOf(ui::Component& item);  // the list whose popup holds the item
  void layout();
  int addHeight_ = 150;  // SHeight
};

extern Tplayfrm* playfrm;

// A list box's entries and selection as the list model, and back.
TrackList tracksOf(const ui::ListBox& box);
void showTracks(ui::ListBox& box, const TrackList& tracks);

// Unit-level state of the playlist editor.
#define QUARNEL_PLAYLIST_STATE(X)                                                         \
  X(var, std::string, playFileName)  /* the path file of the current list */            \
  X(var, bool, playHasFile, false)   /* playFileName was loaded or saved */             \
  X(var, bool, playModified, false)  /* the list changed since loaded, saved or emptied */ \
  X(var, std::string, lastDatDir)    /* folder of the last path file opened */          \
  X(var, std::string, lastDir)       /* the last folder searched */                     \
  X(var, std::string, lastFileDir)   /* folder of the last files added */
QUARNEL_UNIT_STATE(PlaylistUnit, QUARNEL_PLAYLIST_STATE);
extern PlaylistUnit playlistUnit;
#define QUARNEL_PLAYLIST_NAME(access, type, name, ...) inline auto& name = playlistUnit.name;
QUARNEL_PLAYLIST_STATE(QUARNEL_PLAYLIST_NAME)
#undef QUARNEL_PLAYLIST_NAME

}  // namespace quarnel
