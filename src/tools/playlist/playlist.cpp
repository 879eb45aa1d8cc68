/*
 * Runs the playlist editor window, whose controls come from the kControls table and whose handlers
 * are bound through kEvents when the form is built. The upper list is the current list, which Open
 * and Save read and write as the game's user-track files. The lower list collects candidates from
 * a folder search or a file dialog and hands them up through the Add commands, while files dropped
 * on the window go straight to the upper list. Handlers that change the upper list set
 * playModified, and New, Open and closing ask to save first through askToSave and save(). List
 * edits go through a TrackList that tracksOf builds and showTracks writes back, and the window's
 * settings are read in FormCreate and written in FormDestroy from the same kKeys table.
 */
#include "tools/playlist/playlist.h"

#include <algorithm>

#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "info/lang.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/texts.h"
#include "platform/platform.h"
#include "tools/playlist/foldersearch.h"
#include "tools/playlist/usertracks.h"
#include "ui/inikeys.h"
#include "ui/codepage.h"
#include "ui/convert.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"

namespace quarnel {

Tplayfrm* playfrm = nullptr;
// Holds the fields that the header's inline references playFileName, playHasFile, playModified,
// lastDatDir, lastDir and lastFileDir point to, so the handlers here read and write this object
// through those names.
PlaylistUnit playlistUnit;

namespace {

using enum ui::Kind;
using ui::Event;

// The one settings section that every entry of kKeys uses.
constexpr char kSection[] = "Playlist Editor";

// The playlist editor's keys of the settings file, in the order its destruction writes them:
// the lower list's height (written only), the window's place, the last folders of its
// dialogs, the search options and the window's size (-1 for a maximized window).
struct PlayStored {
  // The left and top defaults are replaced in FormCreate by a centred place before the stored keys
  // are read.
  int listHeight = 0, left = 0, top = 0;
  std::string lastFileDir, lastDir, lastDatDir;
  // These defaults match the checked state that kControls gives the search check boxes.
  bool mp3 = true, wma = true, ogg = true, wav = true, subfolders = true;
  // These sizes apply when the settings file has no key; either one read as -1 makes FormCreate
  // maximize the window.
  int width = 600, height = 485;
};
// readKeys and writeKeys both walk this table, so a field of PlayStored is stored and restored
// only if it has an entry here.
constexpr ui::IniKey<PlayStored> kKeys[] = {
    ui::iniKey<&PlayStored::listHeight>(kSection, "SHeight"),
    ui::iniKey<&PlayStored::left>(kSection, "Left"),
    ui::iniKey<&PlayStored::top>(kSection, "Top"),
    ui::iniKey<&PlayStored::lastFileDir>(kSection, "LastFileDir"),
    ui::iniKey<&PlayStored::lastDir>(kSection, "LastDir"),
    ui::iniKey<&PlayStored::lastDatDir>(kSection, "LastDatDir"),
    ui::iniKey<&PlayStored::mp3>(kSection, "SearchMP3"),
    ui::iniKey<&PlayStored::wma>(kSection, "SearchWMA"),
    ui::iniKey<&PlayStored::ogg>(kSection, "SearchOGG"),
    ui::iniKey<&PlayStored::wav>(kSection, "SearchWAV"),
    ui::iniKey<&PlayStored::subfolders>(kSection, "IncludeSubfolders"),
    ui::iniKey<&PlayStored::width>(kSection, "Width"),
    ui::iniKey<&PlayStored::height>(kSection, "Height"),
};
// The Open and Save dialogs show the path file only: the pattern half of the filter is that exact
// name, not a wildcard.
constexpr char kDatFilter[] = "sa-ufiles.dat|sa-ufiles.dat";
// A path file a stopped save set aside stands under its name again before the Open dialog
// checks that it exists.
void settleChosen(const std::string& pathFile) { (void)settleUserTracks(pathFile); }
// Description and pattern pairs: the first entry offers all four kinds at once, and the next four
// offer one kind each.
constexpr char kTrackFilter[] =
    "MP3, WMA, OGG, WAV|*.mp3;*.wma;*.ogg;*.wav|MP3|*.mp3|WMA|*.wma|OGG|*.ogg|WAV|*.wav";
// listKeyDown compares the key code with this to recognise the Delete key.
constexpr int kVkDelete = 0x2E;

// Pixel sizes for layout() and kControls. The bar, status and search heights stack vertically, and
// the tool buttons step by kButton plus a gap, e.g. newbtn at 2 and openbtn at 2 + 70 + 2 = 74.
constexpr int kBar = 26, kStatus = 19, kSearch = 44, kButton = 70, kArrow = 13;
// Two panels per status bar: UpdateItems writes the total into panel 0 and the selected count into
// panel 1.
constexpr std::string_view kPanels[] = {"", ""};
// Flat tool buttons; kArrowProps gives the same look to the drop-down arrows.
constexpr ui::ControlProps kTool{.flat = true};
constexpr ui::ControlProps kArrowProps{.flat = true};

// The lists' places follow the window's size (layout()); these are the start.
constexpr ui::ControlDesc kControls[] = {
    {"ToolBar1", panel, "", {0, 0, 592, kBar}, ""},
    {"newbtn", speedButton, "ToolBar1", {2, 2, kButton, 22}, "New", "", kTool},
    {"openbtn", speedButton, "ToolBar1", {74, 2, kButton, 22}, "Open", "", kTool},
    {"savebtn", speedButton, "ToolBar1", {146, 2, kButton, 22}, "Save", "",
     {.flat = true, .popupMenu = "PopupMenu1"}},
    {"savedrop", speedButton, "ToolBar1", {216, 2, kArrow, 22}, "v", "", kArrowProps},
    {"datdelbtn", speedButton, "ToolBar1", {231, 2, kButton, 22}, "Delete", "",
     {.flat = true, .popupMenu = "PopupMenu2"}},
    {"datdeldrop", speedButton, "ToolBar1", {301, 2, kArrow, 22}, "v", "", kArrowProps},
    {"datList", listBox, "", {0, kBar, 592, 200}, "", "",
     {.multiSelect = true, .popupMenu = "PopupMenu7"}},
    {"datStatus", statusBar, "", {0, 226, 592, kStatus}, "", "", {.items = kPanels}},
    {"ToolBar2", panel, "", {0, 245, 592, kBar}, ""},
    {"addfolbtn", speedButton, "ToolBar2", {2, 2, kButton, 22}, "Add folder", "",
     {.flat = true, .popupMenu = "PopupMenu3"}},
    {"addfoldrop", speedButton, "ToolBar2", {72, 2, kArrow, 22}, "v", "", kArrowProps},
    {"addbtn", speedButton, "ToolBar2", {87, 2, kButton, 22}, "Add ^", "",
     {.flat = true, .popupMenu = "PopupMenu4"}},
    {"adddrop", speedButton, "ToolBar2", {157, 2, kArrow, 22}, "v", "", kArrowProps},
    {"adddelbtn", speedButton, "ToolBar2", {172, 2, kButton, 22}, "Delete", "",
     {.flat = true, .popupMenu = "PopupMenu5"}},
    {"adddeldrop", speedButton, "ToolBar2", {242, 2, kArrow, 22}, "v", "", kArrowProps},
    {"setbtn", checkBox, "ToolBar2", {262, 4, 110, 17}, "Settings"},
    {"Panel1", panel, "", {0, 271, 592, kSearch}, "", "", {.hidden = true}},
    {"Label1", label, "Panel1", {6, 4, 0, 13}, "Search settings", "",
     {.fontStyle = ui::fsBold}},
    {"mp3Check", checkBox, "Panel1", {6, 22, 50, 17}, "mp3", "", {.checked = true}},
    {"wmaCheck", checkBox, "Panel1", {60, 22, 50, 17}, "wma", "", {.checked = true}},
    {"oggCheck", checkBox, "Panel1", {114, 22, 50, 17}, "ogg", "", {.checked = true}},
    {"wavCheck", checkBox, "Panel1", {168, 22, 50, 17}, "wav", "", {.checked = true}},
    {"subfCheck", checkBox, "Panel1", {230, 22, 200, 17}, "Include subfolders", "",
     {.checked = true}},
    {"addList", listBox, "", {0, 271, 592, 150}, "", "",
     {.multiSelect = true, .popupMenu = "PopupMenu6"}},
    {"addStatus", statusBar, "", {0, 421, 592, kStatus}, "", "", {.items = kPanels}},
    // The tool buttons' drop-down menus.
    {"PopupMenu1", popupMenu, "", {}, ""},
    {"msave", menuItem, "PopupMenu1", {}, "Save as..."},
    {"PopupMenu2", popupMenu, "", {}, ""},
    {"mdatdelall2", menuItem, "PopupMenu2", {}, "Delete all"},
    {"PopupMenu3", popupMenu, "", {}, ""},
    {"maddfiles", menuItem, "PopupMenu3", {}, "Add file(s)"},
    {"PopupMenu4", popupMenu, "", {}, ""},
    {"maddall", menuItem, "PopupMenu4", {}, "Add all"},
    {"PopupMenu5", popupMenu, "", {}, ""},
    {"madddelall2", menuItem, "PopupMenu5", {}, "Delete all"},
    // The lists' own menus; a select item's tag is its kind.
    {"PopupMenu7", popupMenu, "", {}, ""},
    {"mdatselmp3", menuItem, "PopupMenu7", {}, "Select MP3", "", {.tag = 0}},
    {"mdatselwma", menuItem, "PopupMenu7", {}, "Select WMA", "", {.tag = 1}},
    {"mdatselogg", menuItem, "PopupMenu7", {}, "Select OGG", "", {.tag = 2}},
    {"mdatselwav", menuItem, "PopupMenu7", {}, "Select WAV", "", {.tag = 3}},
    {"N2", menuItem, "PopupMenu7", {}, "-"},
    {"mdatselall", menuItem, "PopupMenu7", {}, "Select all"},
    {"N3", menuItem, "PopupMenu7", {}, "-"},
    {"mdatdelsel", menuItem, "PopupMenu7", {}, "Delete selected"},
    {"mdatdelall", menuItem, "PopupMenu7", {}, "Delete all"},
    {"PopupMenu6", popupMenu, "", {}, ""},
    {"maddselmp3", menuItem, "PopupMenu6", {}, "Select MP3", "", {.tag = 0}},
    {"maddselwma", menuItem, "PopupMenu6", {}, "Select WMA", "", {.tag = 1}},
    {"maddselogg", menuItem, "PopupMenu6", {}, "Select OGG", "", {.tag = 2}},
    {"maddselwav", menuItem, "PopupMenu6", {}, "Select WAV", "", {.tag = 3}},
    {"N4", menuItem, "PopupMenu6", {}, "-"},
    {"maddselall", menuItem, "PopupMenu6", {}, "Select all"},
    {"N5", menuItem, "PopupMenu6", {}, "-"},
    {"maddsel", menuItem, "PopupMenu6", {}, "Add selected"},
    {"maddall2", menuItem, "PopupMenu6", {}, "Add all"},
    {"N6", menuItem, "PopupMenu6", {}, "-"},
    {"madddelsel", menuItem, "PopupMenu6", {}, "Delete selected"},
    {"madddelall", menuItem, "PopupMenu6", {}, "Delete all"},
};

using T = Tplayfrm;
// Binds handlers to events by control name, where an empty name means the form itself. One handler
// often serves a button and its menu items alike, e.g. datdelbtn and mdatdelsel. selectByType and
// selectAll find their list from the item's name and their kind from its tag.
const ui::EventRow<T> kEvents[] = {
    {"", Event::create, &T::FormCreate},
    {"", Event::destroy, &T::FormDestroy},
    {"", Event::show, &T::FormShow},
    {"", Event::closeQuery, &T::FormCloseQuery},
    {"newbtn", Event::click, &T::newbtnClick},
    {"openbtn", Event::click, &T::openbtnClick},
    {"savebtn", Event::click, &T::savebtnClick},
    {"msave", Event::click, &T::msaveClick},
    {"datdelbtn", Event::click, &T::datDeleteSelected},
    {"mdatdelsel", Event::click, &T::datDeleteSelected},
    {"mdatdelall2", Event::click, &T::datDeleteAll},
    {"mdatdelall", Event::click, &T::datDeleteAll},
    {"adddelbtn", Event::click, &T::addDeleteSelected},
    {"madddelsel", Event::click, &T::addDeleteSelected},
    {"madddelall2", Event::click, &T::addDeleteAll},
    {"madddelall", Event::click, &T::addDeleteAll},
    {"addfolbtn", Event::click, &T::addfolbtnClick},
    {"maddfiles", Event::click, &T::maddfilesClick},
    {"addbtn", Event::click, &T::addSelected},
    {"maddsel", Event::click, &T::addSelected},
    {"maddall", Event::click, &T::addAll},
    {"maddall2", Event::click, &T::addAll},
    {"mdatselmp3", Event::click, &T::selectByType},
    {"mdatselwma", Event::click, &T::selectByType},
    {"mdatselogg", Event::click, &T::selectByType},
    {"mdatselwav", Event::click, &T::selectByType},
    {"maddselmp3", Event::click, &T::selectByType},
    {"maddselwma", Event::click, &T::selectByType},
    {"maddselogg", Event::click, &T::selectByType},
    {"maddselwav", Event::click, &T::selectByType},
    {"mdatselall", Event::click, &T::selectAll},
    {"maddselall", Event::click, &T::selectAll},
    {"setbtn", Event::click, &T::setbtnClick},
    {"datList", Event::keyDown, &T::listKeyDown},
    {"addList", Event::keyDown, &T::listKeyDown},
    {"datList", Event::mouseUp, &T::listMouseUp},
    {"addList", Event::mouseUp, &T::listMouseUp},
    {"PopupMenu7", Event::popup, &T::PopupMenu7Popup},
    {"PopupMenu6", Event::popup, &T::PopupMenu6Popup},
    {"savedrop", Event::click, &T::dropButtonClick},
    {"datdeldrop", Event::click, &T::dropButtonClick},
    {"addfoldrop", Event::click, &T::dropButtonClick},
    {"adddrop", Event::click, &T::dropButtonClick},
    {"adddeldrop", Event::click, &T::dropButtonClick},
};

// Each name is looked up as a menu item on the form and then enabled or disabled; the popup
// handlers call this just before their menus show.
void enable(ui::Form& form, std::initializer_list<const char*> names, bool on) {
  for (const char* name : names) form.get<ui::MenuItem>(name).setEnabled(on);
}

}  // namespace

// The constructor builds the window from this description; the client size is the design size that
// kControls positions assume, and layout() moves controls from there.
const ui::FormDesc& playlistForm() {
  // The description is a function-local static, so the returned reference stays valid for as long
  // as the program runs.
  static constexpr ui::FormDesc kForm{.name = "playfrm",
                                      .caption = "Playlist Editor",
                                      .border = ui::BorderStyle::Sizeable,
                                      .clientWidth = 592,
                                      .clientHeight = 440,
                                      .minWidth = 360,
                                      .minHeight = 300,
                                      .controls = kControls};
  return kForm;
}

// Copies the box's entries, then each entry's selection by index, so a handler can edit the model
// and write it back with showTracks.
TrackList tracksOf(const ui::ListBox& box) {
  TrackList tracks(box.items());
  for (int i = 0; i < box.itemCount(); ++i) tracks.setSelected(i, box.selected(i));
  return tracks;
}

void showTracks(ui::ListBox& box, const TrackList& tracks) {
  // The entries are replaced only when they differ, so a change that touches only the selection
  // (Select MP3, for example) keeps the box's items and just rewrites each selection flag.
  if (box.items() != tracks.items()) box.setItems(tracks.items());
  for (int i = 0; i < tracks.count(); ++i) box.setSelected(i, tracks.selected(i));
}

// The base form is built from the description first, and then each reference member is bound to
// the control of the same name.
Tplayfrm::Tplayfrm()
    : ui::Form(playlistForm()),
      datList(get<ui::ListBox>("datList")),
      addList(get<ui::ListBox>("addList")),
      datStatus(get<ui::StatusBar>("datStatus")),
      addStatus(get<ui::StatusBar>("addStatus")),
      Panel1(get<ui::Panel>("Panel1")),
      setbtn(get<ui::CheckBox>("setbtn")),
      mp3Check(get<ui::CheckBox>("mp3Check")),
      wmaCheck(get<ui::CheckBox>("wmaCheck")),
      oggCheck(get<ui::CheckBox>("oggCheck")),
      wavCheck(get<ui::CheckBox>("wavCheck")),
      subfCheck(get<ui::CheckBox>("subfCheck")) {
  // Without this the tables' handlers never run. acceptFiles lets the shell drop files on the
  // window, and onDropFiles routes them to WMDropFiles.
  ui::joinEvents(*this, kEvents);
  acceptFiles = true;
  onDropFiles = [this](ui::Component& c, const std::vector<std::string>& files) {
    WMDropFiles(c, files);
  };
  // Fits the controls to the client size the form has after construction.
  layout();
}

// --- Places --------------------------------------------------------------------------------

void Tplayfrm::setBounds(int left, int top, int width, int height) {
  // Every move or resize through this method lays the controls out again for the new client size.
  ui::Form::setBounds(left, top, width, height);
  layout();
}

// The current list takes what the bars, the search settings and the lower list leave.
void Tplayfrm::layout() {
  // While ToolBar1 cannot be found, nothing is placed and the method returns early.
  auto* bar1 = find<ui::Panel>("ToolBar1");
  if (!bar1) return;  // still being built
  const int w = clientWidth(), h = clientHeight();
  // The search panel takes room only while it is visible; otherwise the lower list moves up into
  // its place.
  const int search = Panel1.visible() ? kSearch : 0;
  // The lower list's height is addHeight_ kept between 40 and the height that still leaves 40 for
  // the upper list. max(40, …) keeps the upper bound at or above the lower bound, which std::clamp
  // requires. For example, h = 440 with the panel hidden gives a bound of 440 − 52 − 38 − 40 =
  // 310, so add stays 150.
  const int add = std::clamp(addHeight_, 40, std::max(40, h - 2 * kBar - 2 * kStatus - search - 40));
  // The upper list takes the rest but never less than 20: 440 − 52 − 38 − 150 = 200, which is the
  // design height in kControls.
  const int datHeight = std::max(20, h - 2 * kBar - 2 * kStatus - search - add);
  bar1->setBounds(0, 0, w, kBar);
  datList.setBounds(0, kBar, w, datHeight);
  datStatus.setBounds(0, kBar + datHeight, w, kStatus);
  // With those numbers the second bar starts at 26 + 200 + 19 = 245, again as in kControls.
  const int bar2Top = kBar + datHeight + kStatus;
  get<ui::Panel>("ToolBar2").setBounds(0, bar2Top, w, kBar);
  // The panel is placed even while hidden; the lower list then starts at the same top and covers
  // that place.
  Panel1.setBounds(0, bar2Top + kBar, w, kSearch);
  // The lower list starts at 245 + 26 = 271 with the panel hidden, or 44 lower with it shown.
  addList.setBounds(0, bar2Top + kBar + search, w, add);
  // The status bar follows the lower list, at 271 + 150 = 421 in the design layout.
  addStatus.setBounds(0, bar2Top + kBar + search + add, w, kStatus);
}

// --- Window --------------------------------------------------------------------------------

std::string Tplayfrm::GetMyDocDir() {
  // withBackslash puts a separator between the documents folder and the folder name. The result
  // ends in a backslash, so callers append a file name directly, as SettleGameFolder does with
  // sa-ufiles.dat.
  return withBackslash(plat::system().documentsFolder()) + "GTA San Andreas User Files\\";
}

void Tplayfrm::FormCreate(ui::Component&) {
  // Reads the settings as they stood when the program started.
  const std::shared_ptr<const ui::IniFile> ini = settingsAtStart();
  auto& sys = plat::system();
  // The window is centred using its current size (a 1920-pixel screen and a 600-pixel window give
  // left = 660), and the Open dialog starts in the game folder. readKeys then overwrites any of
  // these defaults that has a stored key.
  PlayStored s{.left = sys.screenWidth() / 2 - width() / 2,
               .top = sys.screenHeight() / 2 - height() / 2,
               .lastDatDir = GetMyDocDir()};
  ui::readKeys(*ini, kKeys, s);
  // A stored -1 restores only the place, keeping the current size, and then maximizes the window.
  if (s.width == -1 || s.height == -1) {
    setBounds(s.left, s.top, width(), height());
    setMaximized(true);
  } else {
    setBounds(s.left, s.top, s.width, s.height);
  }
  // The stored folders and options move into the unit state and the check boxes, where the
  // handlers and FormDestroy read them.
  lastFileDir = s.lastFileDir;
  lastDir = s.lastDir;
  lastDatDir = s.lastDatDir;
  mp3Check.setChecked(s.mp3);
  wmaCheck.setChecked(s.wma);
  oggCheck.setChecked(s.ogg);
  wavCheck.setChecked(s.wav);
  subfCheck.setChecked(s.subfolders);
  // The panel, created before this window, holds its language routine.
  if (PanelLanguage* panel = panelLanguage()) panel->ChangePlayLang(curLang);
  // Follows the program-wide stay-on-top option.
  if (quarnel::stayOnTop) setStayOnTop(true);
}

// Settles the path file in the game's own folder. Only a result of kind mixed yields its file
// name; no result, or a result of any other kind, gives nullopt.
std::optional<std::string> Tplayfrm::SettleGameFolder() {
  const std::optional<Unsettled> left = settleUserTracks(GetMyDocDir() + "sa-ufiles.dat");
  if (!left || left->kind != Unsettled::mixed) return std::nullopt;
  return left->file;
}

// Nothing is written when the settings cannot be written. Otherwise every key in kKeys is written
// from the window's current state in one pass, with -1 for both sizes while the window is
// maximized.
void Tplayfrm::FormDestroy(ui::Component&) {
  if (!settingsWritable()) return;
  ui::IniFile ini(settingsFile);
  ui::writeKeys(ini, kKeys,
                PlayStored{.listHeight = addList.height(),
                           .left = left(),
                           .top = top(),
                           .lastFileDir = lastFileDir,
                           .lastDir = lastDir,
                           .lastDatDir = lastDatDir,
                           .mp3 = mp3Check.checked(),
                           .wma = wmaCheck.checked(),
                           .ogg = oggCheck.checked(),
                           .wav = wavCheck.checked(),
                           .subfolders = subfCheck.checked(),
                           .width = maximized() ? -1 : width(),
                           .height = maximized() ? -1 : height()});
  ini.updateFile();
}

// The counts are refreshed each time the window is shown.
void Tplayfrm::FormShow(ui::Component&) { UpdateItems(); }

// Both bars are filled the same way from their own list; for example, 12 entries with 3 selected
// give totalText + "12" and selectedText + "3".
void Tplayfrm::UpdateItems() {
  // The struct pairs each bar with its list by reference, so the loop copies no control.
  struct Bar {
    ui::StatusBar& bar;
    const ui::ListBox& list;
  };
  for (const Bar& b : {Bar{datStatus, datList}, Bar{addStatus, addList}}) {
    b.bar.setPanelText(0, totalText + std::to_string(b.list.itemCount()));
    b.bar.setPanelText(1, selectedText + std::to_string(b.list.selCount()));
  }
}

// --- Files ---------------------------------------------------------------------------------

bool Tplayfrm::SaveDat(const std::string& fileName) {
  // The entries are copied so that the index returned for an unwritable track can still name that
  // track in the message.
  const std::vector<std::string> tracks = datList.items();
  std::optional<std::size_t> unheld;
  try {
    // A returned index marks the first track that cannot be written; no value means the pair was
    // written. OtherSaveUnfinished is thrown when another list's save in that folder has not
    // finished.
    unheld = saveUserTracks(fileName, tracks);
  } catch (const OtherSaveUnfinished& unfinished) {
    // The message names the path file carried by the exception; the file name and flags stay as
    // they were.
    plat::dialogs().messageBox(handle(), otherSaveMsg + "\r\n" + unfinished.pathFile(),
                               errorCaption, plat::MsgIcon::Error, plat::MsgButtons::Ok);
    return false;
  }
  if (unheld) {
    plat::dialogs().messageBox(handle(), unheldTrackMsg + "\r\n" + tracks[*unheld], errorCaption,
                               plat::MsgIcon::Error, plat::MsgButtons::Ok);
    return false;
  }
  // The flags change only after a successful write, so a later Save writes to this file without
  // asking.
  playHasFile = true;
  playFileName = fileName;
  playModified = false;
  return true;
}

// A pair that does not read whole leaves the list and its file as they were, and says so with
// the library's message for a file that does not open, naming the file that failed; a file
// that is no list (no index fits it) is named as the one chosen.
void Tplayfrm::LoadDat(const std::string& fileName) {
  LoadFailure failed;
  // failed is read only when no list comes back.
  std::optional<std::vector<std::string>> tracks = loadUserTracks(fileName, &failed);
  // A file that is no list gets a message box and a return; every other failure is thrown below.
  if (!tracks && failed.kind == LoadFailure::notAList) {
    plat::dialogs().messageBox(handle(), notAListMsg + "\r\n" + failed.file, errorCaption,
                               plat::MsgIcon::Error, plat::MsgButtons::Ok);
    return;
  }
  // The throw comes before setItems, so the current list and the file flags stay unchanged.
  if (!tracks) throw ui::LibraryError("Cannot open file \"" + failed.file + "\"");
  // The loaded entries replace the whole list, and the list then counts as unchanged and tied to
  // this file.
  datList.setItems(std::move(*tracks));
  UpdateItems();
  playHasFile = true;
  playFileName = fileName;
  playModified = false;
}

plat::MsgResult Tplayfrm::askToSave() {
  // Beeps, then asks Yes, No or Cancel; the callers treat No as going on without saving.
  plat::dialogs().beep();
  return plat::dialogs().messageBox(handle(), saveChangesMsg + "?", questionCaption,
                                    plat::MsgIcon::Question, plat::MsgButtons::YesNoCancel);
}

Tplayfrm::SaveAnswer Tplayfrm::save() {
  // A list tied to a file is saved there without a dialog. Otherwise the Save dialog opens with an
  // empty starting folder instead of lastDatDir, and "dat" as the default extension.
  if (playHasFile) return SaveDat(playFileName) ? SaveAnswer::saved : SaveAnswer::refused;
  std::optional<std::string> file = plat::dialogs().saveFileDialog(kDatFilter, "", "dat");
  if (!file) return SaveAnswer::cancelled;
  return SaveDat(*file) ? SaveAnswer::saved : SaveAnswer::refused;
}

// Only empties the list and refreshes the counts; each caller sets playModified itself (New to
// false, Delete all to true).
void Tplayfrm::clearCurrent() {
  datList.clearItems();
  UpdateItems();
}

void Tplayfrm::openbtnClick(ui::Component&) {
  // Cancel stops here, and Yes stops here unless the save succeeds; No goes on without saving.
  if (playModified) {
    const plat::MsgResult answer = askToSave();
    if (answer == plat::MsgResult::Cancel) return;
    if (answer == plat::MsgResult::Yes && save() != SaveAnswer::saved) return;
    if (auto file = plat::dialogs().openFileDialog(kDatFilter, lastDatDir, settleChosen))
      LoadDat(*file);
    return;
  }
  std::optional<std::string> file =
      plat::dialogs().openFileDialog(kDatFilter, lastDatDir, settleChosen);
  if (!file) return;
  // lastDatDir is set before the check below, so the comparison uses the folder just chosen.
  lastDatDir = fileFolder(*file);
  // The game reads its track files only when it starts.
  gameHwnd = findGameWindow(ByTitle::No);
  // The warning is shown only while the game window is found and the chosen folder equals the game
  // folder, ignoring case.
  if (gameHwnd && ui::equalsNoCase(lastDatDir, GetMyDocDir())) {
    // Starts at 0, so the media-scan line is added only when the byte read from the game is
    // exactly 1.
    std::uint8_t scanning = 0;
    {
      // The game handle lives in this inner scope, so it is destroyed before the message box is
      // shown.
      GameHandle game = openGame();
      game.readBytes(gameAddrs.at(fixed::mediaScanFlagAddr), &scanning, 1);
    }
    std::string text = restartMsg;
    if (scanning == 1) text += "\r\n" + mediaScanMsg;
    plat::dialogs().messageBox(handle(), text, warningCaption, plat::MsgIcon::Warning,
                               plat::MsgButtons::Ok);
  }
  // The box offers only OK, so the file is loaded whatever the user does with the warning.
  LoadDat(*file);
}

// The new list has no file yet: a later Save asks for one instead of overwriting the last.
void Tplayfrm::newbtnClick(ui::Component&) {
  // The same save question as Open: Cancel or a failed save leaves the current list in place.
  if (playModified) {
    const plat::MsgResult answer = askToSave();
    if (answer == plat::MsgResult::Cancel) return;
    if (answer == plat::MsgResult::Yes && save() != SaveAnswer::saved) return;
  }
  // The list is emptied before the flags are reset, and clearing playFileName keeps a later Save
  // from reusing the old path.
  clearCurrent();
  playModified = false;
  playHasFile = false;
  playFileName.clear();
}

// The result is dropped because SaveDat already shows its own error messages.
void Tplayfrm::savebtnClick(ui::Component&) { save(); }

// Save as always asks for a file, starting in lastDatDir; on success SaveDat makes the chosen file
// the current one.
void Tplayfrm::msaveClick(ui::Component&) {
  if (auto file = plat::dialogs().saveFileDialog(kDatFilter, lastDatDir, "dat")) SaveDat(*file);
}

void Tplayfrm::FormCloseQuery(ui::Component&, bool& canClose) {
  // Without changes, or after No, canClose is left as the caller set it, so the window closes.
  if (!playModified) return;
  const plat::MsgResult answer = askToSave();
  if (answer == plat::MsgResult::Cancel) {
    canClose = false;
  } else if (answer == plat::MsgResult::Yes) {
    // A cancelled dialog closes the window too; the list stays in it. A refused list stays
    // in view beside its message.
    canClose = save() != SaveAnswer::refused;
  }
}

// --- The lists -----------------------------------------------------------------------------

void Tplayfrm::datDeleteSelected(ui::Component&) {
  // deleteSelected returns false when nothing is selected; then the list is not redrawn and the
  // list does not count as changed.
  TrackList tracks = tracksOf(datList);
  if (!tracks.deleteSelected()) return;
  showTracks(datList, tracks);
  UpdateItems();
  playModified = true;
}

void Tplayfrm::datDeleteAll(ui::Component&) {
  // An empty list stays as it is and does not count as changed.
  if (datList.itemCount() == 0) return;
  clearCurrent();
  playModified = true;
}

// The lower list is never saved, so deleting from it does not touch playModified, and the counts
// are refreshed even when nothing was deleted.
void Tplayfrm::addDeleteSelected(ui::Component&) {
  TrackList tracks = tracksOf(addList);
  if (tracks.deleteSelected()) showTracks(addList, tracks);
  UpdateItems();
}

void Tplayfrm::addDeleteAll(ui::Component&) {
  // Clears the lower list and refreshes the counts whether or not it held anything.
  addList.clearItems();
  UpdateItems();
}

void Tplayfrm::addSelected(ui::Component&) {
  // Both lists go through the model: a false result means nothing moved, and then neither box is
  // redrawn.
  TrackList from = tracksOf(addList), to = tracksOf(datList);
  if (!from.moveSelectedTo(to)) return;
  showTracks(addList, from);
  showTracks(datList, to);
  playModified = true;
  UpdateItems();
}

void Tplayfrm::addAll(ui::Component&) {
  // Same as addSelected, but moves every entry of the lower list.
  TrackList from = tracksOf(addList), to = tracksOf(datList);
  if (!from.moveAllTo(to)) return;
  showTracks(addList, from);
  showTracks(datList, to);
  playModified = true;
  UpdateItems();
}

void Tplayfrm::addfolbtnClick(ui::Component&) {
  // A cancelled folder dialog leaves lastDir as it was and only refreshes the counts.
  if (std::optional<std::string> folder = plat::dialogs().browseFolder("", lastDir)) {
    lastDir = *folder;
    // The masks come from the four kind check boxes; if they come out empty, searchFolder finds
    // nothing.
    FolderSearch search{.root = lastDir,
                        .masks = searchMasks(mp3Check.checked(), wmaCheck.checked(),
                                             oggCheck.checked(), wavCheck.checked()),
                        .subfolders = subfCheck.checked()};
    // The existing entries come first, so found files are appended after them in the search's
    // order.
    std::vector<std::string> found = addList.items();
    searchFolder(search, [&](const FoundFile& f) { found.push_back(f.path + f.name); });
    // An unchanged size means the search found nothing, and the box keeps its items and selection.
    if (found.size() != static_cast<std::size_t>(addList.itemCount())) {
      // The old entries keep indexes 0 to count − 1 in found, so copying the selection by index
      // preserves it. For example, 3 entries with index 1 selected and 2 files found give 5
      // entries with index 1 still selected.
      TrackList before = tracksOf(addList);
      TrackList after(found);
      for (int i = 0; i < before.count(); ++i) after.setSelected(i, before.selected(i));
      showTracks(addList, after);
    }
  }
  UpdateItems();
}

void Tplayfrm::maddfilesClick(ui::Component&) {
  // A cancelled dialog returns no files, so nothing is added and lastFileDir keeps its value.
  const std::vector<std::string> files = plat::dialogs().openFilesDialog(kTrackFilter, lastFileDir);
  for (const std::string& file : files) addList.addItem(file);
  // The folder of the first chosen file becomes the dialog's next starting folder.
  if (!files.empty()) lastFileDir = fileFolder(files.front());
  UpdateItems();
}

void Tplayfrm::WMDropFiles(ui::Component&, const std::vector<std::string>& files) {
  // Dropped files that are not track files are skipped without a message, and the list counts as
  // changed only when at least one file was added.
  bool added = false;
  for (const std::string& file : files) {
    if (!isTrackFile(file)) continue;
    datList.addItem(file);
    added = true;
  }
  UpdateItems();
  if (added) playModified = true;
}

ui::ListBox& Tplayfrm::listOf(ui::Component& item) {
  // Menu items whose names start with "mdat" belong to the upper list's menu; every other item is
  // taken to be on the lower list's menu.
  const std::string& name = item.name();
  return name.starts_with("mdat") ? datList : addList;
}

void Tplayfrm::SelectByExt(ui::ListBox& list, int kind) {
  // Only the selection changes, so showTracks leaves the box's items in place.
  TrackList tracks = tracksOf(list);
  tracks.selectByExt(kind);
  showTracks(list, tracks);
}

void Tplayfrm::selectByType(ui::Component& item) {
  // The tag is the kind number set in kControls: 0 mp3 up to 3 wav.
  SelectByExt(listOf(item), item.tag());
  UpdateItems();
}

void Tplayfrm::selectAll(ui::Component& item) {
  ui::ListBox& list = listOf(item);
  // Selects every entry directly on the box, without going through the model.
  for (int i = 0; i < list.itemCount(); ++i) list.setSelected(i, true);
  UpdateItems();
}

void Tplayfrm::setbtnClick(ui::Component&) {
  // The panel follows the check box, and layout() then moves the lower list down or up by kSearch.
  Panel1.setVisible(setbtn.checked());
  layout();
}

void Tplayfrm::listKeyDown(ui::Component& list, int& key, ui::ShiftState) {
  // Only the Delete key acts, and key is left unchanged, so it still reaches the list afterwards.
  if (key != kVkDelete) return;
  // The list is told apart by address: the upper list deletes as the current list does, and
  // anything else goes to the lower list's delete.
  if (&list == &datList) {
    datDeleteSelected(list);
  } else {
    addDeleteSelected(list);
  }
}

void Tplayfrm::listMouseUp(ui::Component&, ui::MouseButton, ui::ShiftState, int, int) {
  // A click can change the selection, so the selected counts are refreshed after every mouse-up.
  UpdateItems();
}

void Tplayfrm::PopupMenu7Popup(ui::Component&) {
  // The state is taken just before the menu shows. Delete selected needs a selection; the other
  // items need at least one entry.
  const TrackPopupState state = popupState(tracksOf(datList));
  enable(*this, {"mdatdelsel"}, state.withSelection);
  enable(*this, {"mdatdelall", "mdatselall", "mdatselmp3", "mdatselwma", "mdatselogg", "mdatselwav"},
         state.withEntries);
}

void Tplayfrm::PopupMenu6Popup(ui::Component&) {
  // The same rule for the lower list's menu: Add selected and Delete selected need a selection,
  // and Add all and the select items need entries.
  const TrackPopupState state = popupState(tracksOf(addList));
  enable(*this, {"madddelsel", "maddsel"}, state.withSelection);
  enable(*this,
         {"madddelall", "maddselall", "maddselmp3", "maddselwma", "maddselogg", "maddselwav",
          "maddall2"},
         state.withEntries);
}

// The arrow beside a tool button opens the button's menu below it.
void Tplayfrm::dropButtonClick(ui::Component& arrow) {
  // Pairs each arrow with the menu of the tool button beside it.
  static constexpr std::pair<std::string_view, std::string_view> kMenus[] = {
      {"savedrop", "PopupMenu1"}, {"datdeldrop", "PopupMenu2"}, {"addfoldrop", "PopupMenu3"},
      {"adddrop", "PopupMenu4"},  {"adddeldrop", "PopupMenu5"},
  };
  // Only a control has a position to open the menu at, so any other component returns here.
  auto* control = dynamic_cast<ui::Control*>(&arrow);
  if (!control) return;
  for (const auto& [button, menu] : kMenus)
    if (arrow.name() == button) {
      // The menu opens at the arrow's bottom-left corner, e.g. savedrop at (216, 2) with height 22
      // gives (216, 24) within its tool bar.
      int x = control->left(), y = control->top() + control->height();
      // Adds each parent's offset up to the form to turn the arrow's place into client
      // coordinates, and then offsets by the client area's screen position.
      for (ui::Control* p = control->parent(); p && p != this; p = p->parent())
        x += p->left(), y += p->top();
      get<ui::PopupMenu>(menu).popup(clientScreenLeft() + x, clientScreenTop() + y);
    }
}

}  // namespace quarnel
