// The teleporter: a tree of named points and categories, saved as files, the fields of one
// point, and the link to the game (the player's position into the fields, a teleport to them).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/unitstate.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The window's two hotkey rows: the player's point (Check215) and the camera's (Check363).
inline constexpr std::uint16_t kTeleporterSlot = 218, kTeleporterCameraSlot = 364;

class Ttelfrm : public ui::Form {
 public:
  Ttelfrm();

  // Controls.
  ui::Label &Label5, &Label6;
  ui::Tree &Tree, &Tree2, &Tree3;  // the list; hidden: the merge's staging, the hotkeys' file
  ui::Button &newbtn, &openbtn;
  ui::BitBtn& BitBtn1;
  ui::Button &savebtn, &saveasbtn, &addcatbtn, &catrootbtn, &addbtn, &rootbtn, &delbtn, &modbtn;
  ui::Button &copybtn, &pastebtn, &curbtn, &applybtn;
  ui::Edit &nameed, &xed, &yed, &zed, &anged;
  ui::SpinEdit& intSpin;
  ui::Label &Label7, &Label8;  // "Angle:", "Interior:" (the hints name them)
  ui::CheckBox &Check215, &Check363;  // enabling boxes of the window's two hotkey rows
  ui::Label &Label123, &Label11;      // their hotkey labels (Tags 218, 364)
  ui::Edit& coorded;                  // name template of hotkey-added points
  ui::Edit& sred;                     // find field
  ui::PopupMenu& PopupMenu1;
  ui::MenuItem &mdelbtn, &mrenbtn;
  ui::PopupMenu& OpenPopup;
  ui::Timer& Timer1;  // blink of invalid fields

  // The window's steps.
  void UpdateCount();
  void UpdateCaption();
  void ResortTree();
  void UpdateButtons();
  // Replaces the list by a ".gtf2" list or a ".gtf" point INI. A file that fails to read, or
  // of another extension, raises ui::LibraryError and leaves the list and window as they were.
  void LoadFile(const std::string& path);
  // The save question before the list is replaced: true when the operation may go on (No,
  // or Yes and the list saved); Cancel, a cancelled "Save as" or a failed save stop it.
  bool askSaveChanges();
  // Save: true when the list is in its file (or there was nothing to save). A refused write
  // is shown in the library's error box and gives false, the window as it was.
  bool SaveList();
  bool SaveListAs();
  // Files dropped on the window: the first one, when it is a list or a point INI.
  void WMDropFiles(const std::vector<std::string>& files);
  void WMActivate(ui::Component&, std::uintptr_t wParam);

  // The point fields.
  bool CheckCoords();
  void keepCoordTexts();  // before the check: the texts the blink gives back
  void fillFromFocused();
  // Add a point from the fields (algorithm of addbtn); true when a point was added.
  bool AddPoint();
  // The game's position, heading and interior into the fields; false without the game, or
  // when they cannot be read (the fields then keep what they hold).
  bool ReadCurrent(bool ask);

  // Handlers.
  void FormCreate(ui::Component&);
  void FormShow(ui::Component&);
  void FormDestroy(ui::Component&);
  void FormCloseQuery(ui::Component&, bool& canClose);
  void TreeChange(ui::Component&, ui::TreeNode*);
  void TreeFocusChanged(ui::Component&, ui::TreeNode*);
  void TreeClick(ui::Component&);
  void newbtnClick(ui::Component&);
  void openbtnClick(ui::Component&);
  void savebtnClick(ui::Component&);
  void saveasbtnClick(ui::Component&);
  void BitBtn1Click(ui::Component&);
  void N1Click(ui::Component&);
  void addbtnClick(ui::Component&);
  void rootbtnClick(ui::Component&);
  void addcatbtnClick(ui::Component&);
  void catrootbtnClick(ui::Component&);
  void modbtnClick(ui::Component&);
  void delbtnClick(ui::Component&);
  void PopupMenu1Popup(ui::Component&);
  void mrenbtnClick(ui::Component&);
  void mexpbtnClick(ui::Component&);
  void mcollbtnClick(ui::Component&);
  void sredKeyPress(ui::Component&, char32_t& key);
  void xedKeyPress(ui::Component&, char32_t& key);
  void angedKeyPress(ui::Component&, char32_t& key);
  void fieldChange(ui::Component&);
  void curbtnClick(ui::Component&);
  void applybtnClick(ui::Component&);
  void copybtnClick(ui::Component&);
  void pastebtnClick(ui::Component&);
  void Timer1Timer(ui::Component&);

  // The find field's search (Enter in sred).
  void findNext();

  // The teleporter's decimal-separator normaliser: ui::GetNumber, which the other windows
  // call themselves. Uses nothing of the window, so it needs no instance.
  static std::string GetNumber(const std::string& number);

 private:
  void wireTree();
  ui::Edit* coordEdit(int i);
  // The list written to `path`: false, its refusal shown, when the system refused it.
  bool saveTo(const std::string& path);
};

extern Ttelfrm* telfrm;

// The game-not-running question, owned by this window for every window that asks it (the
// teleporter, the garage and statistics editors); Yes starts the game.
void askToStartGame();

// The window's description (its tests compare the language texts with it).
const ui::FormDesc& teleporterForm();

// Unit-level state of the teleporter.
using CoordTexts = std::array<std::string, 4>;  // x, y, z, angle
using CoordFlags = std::array<bool, 4>;
#define QUARNEL_TELEPORTER_STATE(X)                                                          \
  X(var, bool, telModified, false)   /* the points changed since loaded or saved */          \
  X(var, bool, telAddedByKey, false) /* points were added by a hotkey */                     \
  X(var, bool, telOpened, false)     /* a list was loaded from a file */                     \
  X(var, std::string, telFileName)   /* the list's ".gtf2" file; empty: none yet */           \
  X(var, std::string, telOpenDir)    /* folder of the last opened list ("Last Open") */      \
  X(var, std::string, telSaveDir)    /* "Last Save", kept as read */                         \
  X(var, std::string, lastSearch)    /* the find field's text of the last search */          \
  X(hidden, ui::TreeNode*, searchNode, nullptr) /* the last hit; the next search after it */ \
  X(hidden, CoordTexts, savedCoordTexts) /* x, y, z, angle at the check */  \
  X(hidden, CoordFlags, badCoordFlags)          /* which of them failed */          \
  X(var, std::uint8_t, blinkCount, 0) /* the blink timer's step */                           \
  /* The coordinate-file rows: the file of gtfDir in Tree3, its current category */          \
  /* (nullptr: the top level) and point. */                                                  \
  X(var, std::string, gtfFile)                                                               \
  X(hidden, ui::TreeNode*, gtfCategory, nullptr)                                             \
  X(hidden, ui::TreeNode*, gtfNode, nullptr)
QUARNEL_UNIT_STATE(TeleporterUnit, QUARNEL_TELEPORTER_STATE);
extern TeleporterUnit teleporterUnit;
#define QUARNEL_TELEPORTER_NAME(access, type, name, ...) inline auto& name = teleporterUnit.name;
QUARNEL_TELEPORTER_STATE(QUARNEL_TELEPORTER_NAME)
#undef QUARNEL_TELEPORTER_NAME

}  // namespace quarnel
