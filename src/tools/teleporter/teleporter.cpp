/*
 * Runs the teleporter window: a tree of named points (X, Y, Z, angle, interior) grouped in
 * categories, kept in list files that it opens, merges, saves and takes by drop. Fields below the
 * tree add, change, copy, paste, read from or send to the game one point at a time. Tables
 * describe the controls, settings keys and events, and the constructor binds them by name and
 * wires the tree's callbacks. Every change sets telModified, which New, Open, a drop and closing
 * check through a save prompt. Bad coordinate fields are marked by CheckCoords and blinked by
 * Timer1.
 */
#include "tools/teleporter/teleporter.h"

#include <cmath>
#include <limits>
#include <optional>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/hotkeys.h"
#include "info/settingkeys.h"
#include "main/coords.h"
#include "main/main.h"
#include "main/texts.h"
#include "platform/platform.h"
#include "tools/teleporter/telfields.h"
#include "tools/teleporter/teltree.h"
#include "tools/teleporter/telwalk.h"
#include "ui/application.h"
#include "ui/codepage.h"
#include "ui/convert.h"
#include "ui/filename.h"
#include "ui/formdesc.h"
#include "ui/guard.h"
#include "ui/inifile.h"
#include "ui/inikeys.h"

namespace quarnel {

Ttelfrm* telfrm = nullptr;
// Shared state that other units of the program reach through this object.
TeleporterUnit teleporterUnit;

namespace {

using enum ui::Kind;

constexpr char kSection[] = "Teleporter";
// Default names for a point added with a blank name field and for every new category; both nodes
// are then opened for editing.
constexpr char kNewPoint[] = "New Point", kNewCategory[] = "New Category";
// Pairs of description and pattern separated by '|'. Open accepts both extensions, while Save
// writes only .gtf2.
constexpr char kOpenFilter[] =
    "Quarnel Teleporter Files (*.gtf, *.gtf2)|*.gtf;*.gtf2|"
    "Quarnel New Teleporter Files (*.gtf2)|*.gtf2|"
    "Quarnel Old Teleporter Files (*.gtf)|*.gtf";
constexpr char kSaveFilter[] = "Quarnel Teleporter Files (*.gtf2)|*.gtf2";
constexpr int kVkControl = 0x11;
// Used when the settings file has no Width or Height.
constexpr int kDefaultWidth = 400, kDefaultHeight = 540;

// The teleporter's keys of the settings file, as they are stored, which its creation reads
// and its destruction writes: the window's size and place (the size first: a missing place
// centres the size read), the enabling boxes of its two hotkey rows (in "Main", beside the
// panel's), the name new points take, the last folders of its dialogs, the tree's sort
// (1 descending) and the last search.
struct TelStored {
  // left and top are replaced in FormCreate by the centred place before the stored place is read.
  int width = kDefaultWidth, height = kDefaultHeight, left = 0, top = 0;
  bool check215 = true, check363 = true;
  std::string coordName = "Coordinate <n>", lastOpen, lastSave;
  int sortDirection = 0;
  std::string lastSearch;
};
// Width and Height must stay the first kSizeKeys entries: FormCreate reads exactly those first and
// centres the window from them before reading the rest.
constexpr ui::IniKey<TelStored> kKeys[] = {
    ui::iniKey<&TelStored::width>(kSection, "Width"),
    ui::iniKey<&TelStored::height>(kSection, "Height"),
    ui::iniKey<&TelStored::left>(kSection, "Left"),
    ui::iniKey<&TelStored::top>(kSection, "Top"),
    ui::iniKey<&TelStored::check215>(kMainSection, "C215"),
    ui::iniKey<&TelStored::check363>(kMainSection, "C363"),
    ui::iniKey<&TelStored::coordName>(kSection, "Coord Name"),
    ui::iniKey<&TelStored::lastOpen>(kSection, "Last Open"),
    ui::iniKey<&TelStored::lastSave>(kSection, "Last Save"),
    ui::iniKey<&TelStored::sortDirection>(kSection, "SortDirection"),
    ui::iniKey<&TelStored::lastSearch>(kSection, "LastSearch"),
};
constexpr std::size_t kSizeKeys = 2;  // Width and Height, read before the place

// Button and edit heights shared by the control rows below.
constexpr int kBtnH = 23, kEditH = 21;
// The button column as wide as its longest Russian caption ("Добавить категорию") needs; the
// list and the fields left of it end 6 pixels before it.
constexpr int kRight = 243, kBtnW = 133, kNarrowW = 18, kWideW = kBtnW - kNarrowW;
// kRight 243 minus 6 gives 237. The tree starting at x 8 is therefore 229 wide, and each split row
// is kWideW (115) plus kNarrowW (18), making the 133-pixel column.
constexpr int kLeftEnd = kRight - 6;

// In the window's order: the list and its buttons, the find field, the point fields with
// their buttons, the hotkey rows and the name template.
constexpr ui::ControlDesc kControls[] = {
    {"PopupMenu1", popupMenu, "", {}},
    {"mdelbtn", menuItem, "PopupMenu1", {}, "Delete"},
    {"mrenbtn", menuItem, "PopupMenu1", {}, "Rename"},
    {"mexpbtn", menuItem, "PopupMenu1", {}, "Expand All"},
    {"mcollbtn", menuItem, "PopupMenu1", {}, "Collapse All"},
    {"OpenPopup", popupMenu, "", {}},
    {"N1", menuItem, "OpenPopup", {}, "Merge..."},
    {"Label5", label, "", {8, 8, 0, 13}, "Total points:"},
    {"Label6", label, "", {70, 8, 0, 13}, "0"},
    {"Tree", tree, "", {8, 26, kLeftEnd - 8, 248}, "", "",
     {.tabOrder = 0, .multiSelect = true, .popupMenu = "PopupMenu1"}},
    {"Tree2", tree, "", {0, 0, 10, 10}, "", "", {.hidden = true}},
    {"Tree3", tree, "", {0, 0, 10, 10}, "", "", {.hidden = true}},
    {"newbtn", button, "", {kRight, 26, kBtnW, kBtnH}, "New"},
    {"openbtn", button, "", {kRight, 52, kWideW, kBtnH}, "Open"},
    {"BitBtn1", bitBtn, "", {kRight + kWideW, 52, kNarrowW, kBtnH}, "v"},
    {"savebtn", button, "", {kRight, 78, kBtnW, kBtnH}, "Save"},
    {"saveasbtn", button, "", {kRight, 104, kBtnW, kBtnH}, "Save as..."},
    {"addcatbtn", button, "", {kRight, 138, kWideW, kBtnH}, "Add Category"},
    {"catrootbtn", button, "", {kRight + kWideW, 138, kNarrowW, kBtnH}, "...", "Add to root"},
    {"addbtn", button, "", {kRight, 164, kWideW, kBtnH}, "Add Point"},
    {"rootbtn", button, "", {kRight + kWideW, 164, kNarrowW, kBtnH}, "...", "Add to root"},
    {"delbtn", button, "", {kRight, 190, kBtnW, kBtnH}, "Delete"},
    {"modbtn", button, "", {kRight, 216, kBtnW, kBtnH}, "Change"},
    {"Label1", label, "", {8, 285, 0, 13}, "Find Point:"},
    {"sred", edit, "", {80, 282, kLeftEnd - 80, kEditH}},
    {"Label10", label, "", {8, 315, 0, 13}, "Name:"},
    {"nameed", edit, "", {60, 312, kLeftEnd - 60, kEditH}},
    {"Label2", label, "", {8, 342, 0, 13}, "X:"},
    {"xed", edit, "", {60, 339, 80, kEditH}},
    {"Label3", label, "", {150, 342, 0, 13}, "Y:"},
    {"yed", edit, "", {166, 339, kLeftEnd - 166, kEditH}},
    {"Label4", label, "", {8, 369, 0, 13}, "Z:"},
    {"zed", edit, "", {60, 366, 80, kEditH}},
    {"Label7", label, "", {150, 369, 0, 13}, "Angle:"},
    {"anged", edit, "", {190, 366, kLeftEnd - 190, kEditH}, "", "0-360", {.maxLength = 8}},
    {"Label8", label, "", {8, 396, 0, 13}, "Interior:"},
    {"intSpin", spinEdit, "", {68, 393, 80, 22}, "", "",
     {.range = ui::Range{0, 999999999}, .value = 0, .maxLength = 9}},
    {"copybtn", button, "", {kRight, 312, kBtnW, kBtnH}, "Copy"},
    {"pastebtn", button, "", {kRight, 338, kBtnW, kBtnH}, "Paste"},
    {"curbtn", button, "", {kRight, 364, kBtnW, kBtnH}, "Current"},
    {"applybtn", button, "", {kRight, 390, kBtnW, kBtnH}, "Apply"},
    {"Check215", checkBox, "", {8, 428, 15, 17}, "", "", {.checked = true}},
    {"Label53", label, "", {26, 430, 0, 13}, "Add the Current Coordinates in the List"},
    {"Label123", label, "", {320, 430, 0, 13}},
    {"Check363", checkBox, "", {8, 452, 15, 17}, "", "", {.checked = true}},
    {"Label12", label, "", {26, 454, 0, 13}, "Add the Current Coordinates of Camera in the List"},
    {"Label11", label, "", {320, 454, 0, 13}},
    {"Label9", label, "", {8, 482, 0, 13}, "Name of Added Coordinates:"},
    {"coorded", edit, "", {170, 479, 206, kEditH}, "Coordinate <n>", "<n> number of coordinate"},
    {"Timer1", timer, "", {}, "", "", {.disabled = true, .interval = 500}},
};

// Sizeable within 353 by 441 and a height of at most 540, which equals kDefaultHeight.
constexpr ui::FormDesc kForm{.name = "telfrm",
                             .caption = "Teleporter",
                             .border = ui::BorderStyle::Sizeable,
                             .icons = ui::biSystemMenu,
                             .clientWidth = 384,
                             .clientHeight = 506,
                             .minWidth = 353,
                             .minHeight = 441,
                             .maxHeight = 540,
                             .controls = kControls};

// mdelbtn shares delbtnClick. xed, yed and zed share one key filter. The name and coordinate
// fields share fieldChange, which only refreshes the buttons.
const ui::EventRow<Ttelfrm> kEvents[] = {
    {"", ui::Event::create, &Ttelfrm::FormCreate},
    {"", ui::Event::show, &Ttelfrm::FormShow},
    {"", ui::Event::destroy, &Ttelfrm::FormDestroy},
    {"", ui::Event::closeQuery, &Ttelfrm::FormCloseQuery},
    {"", ui::Event::activateMessage, &Ttelfrm::WMActivate},
    {"Tree", ui::Event::nodeChange, &Ttelfrm::TreeChange},
    {"Tree", ui::Event::focusChanged, &Ttelfrm::TreeFocusChanged},
    {"Tree", ui::Event::click, &Ttelfrm::TreeClick},
    {"newbtn", ui::Event::click, &Ttelfrm::newbtnClick},
    {"openbtn", ui::Event::click, &Ttelfrm::openbtnClick},
    {"BitBtn1", ui::Event::click, &Ttelfrm::BitBtn1Click},
    {"N1", ui::Event::click, &Ttelfrm::N1Click},
    {"savebtn", ui::Event::click, &Ttelfrm::savebtnClick},
    {"saveasbtn", ui::Event::click, &Ttelfrm::saveasbtnClick},
    {"addbtn", ui::Event::click, &Ttelfrm::addbtnClick},
    {"rootbtn", ui::Event::click, &Ttelfrm::rootbtnClick},
    {"addcatbtn", ui::Event::click, &Ttelfrm::addcatbtnClick},
    {"catrootbtn", ui::Event::click, &Ttelfrm::catrootbtnClick},
    {"modbtn", ui::Event::click, &Ttelfrm::modbtnClick},
    {"delbtn", ui::Event::click, &Ttelfrm::delbtnClick},
    {"mdelbtn", ui::Event::click, &Ttelfrm::delbtnClick},
    {"PopupMenu1", ui::Event::popup, &Ttelfrm::PopupMenu1Popup},
    {"mrenbtn", ui::Event::click, &Ttelfrm::mrenbtnClick},
    {"mexpbtn", ui::Event::click, &Ttelfrm::mexpbtnClick},
    {"mcollbtn", ui::Event::click, &Ttelfrm::mcollbtnClick},
    {"sred", ui::Event::keyPress, &Ttelfrm::sredKeyPress},
    {"nameed", ui::Event::change, &Ttelfrm::fieldChange},
    {"xed", ui::Event::change, &Ttelfrm::fieldChange},
    {"yed", ui::Event::change, &Ttelfrm::fieldChange},
    {"zed", ui::Event::change, &Ttelfrm::fieldChange},
    {"xed", ui::Event::keyPress, &Ttelfrm::xedKeyPress},
    {"yed", ui::Event::keyPress, &Ttelfrm::xedKeyPress},
    {"zed", ui::Event::keyPress, &Ttelfrm::xedKeyPress},
    {"anged", ui::Event::keyPress, &Ttelfrm::angedKeyPress},
    {"curbtn", ui::Event::click, &Ttelfrm::curbtnClick},
    {"applybtn", ui::Event::click, &Ttelfrm::applybtnClick},
    {"copybtn", ui::Event::click, &Ttelfrm::copybtnClick},
    {"pastebtn", ui::Event::click, &Ttelfrm::pastebtnClick},
    {"Timer1", ui::Event::timer, &Ttelfrm::Timer1Timer},
};

// Strips every byte up to and including a space, control characters too, from both ends; a text of
// blanks only gives "".
std::string trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

// A field's number as the user's number format reads it, into a Single.
float singleOf(const std::string& text) { return ui::StrToSingle(text); }

// Without a view the id is 0.
plat::WindowId windowOf(ui::Form& form) {
  ui::View* view = ui::app().view();
  return view ? view->nativeHandle(form) : plat::WindowId{0};
}

// A dropped file's name is taken with a buffer of 256 characters (UTF-16 units).
constexpr std::size_t kDropNameUnits = 256;

// The longest start of `text` that holds at most `units` UTF-16 units, cut between
// characters.
std::string utf16Prefix(const std::string& text, std::size_t units) {
  // A code point above U+FFFF counts as two units (a surrogate pair), any other as one. With units
  // 3, "ab" followed by one such character keeps "ab", since that character would make the count
  // 4.
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    used += ui::nextCodePoint(text, i) >= 0x10000 ? 2 : 1;
    // The cut falls at the start of the character that overflows, so no code point is split.
    if (used > units) return text.substr(0, start);
  }
  return text;
}

// Both '\' and '/' count as separators: "C:\a\b.gtf2" gives "b.gtf2", and a path with neither
// comes back whole.
std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

const ui::FormDesc& teleporterForm() { return kForm; }

// The box is owned by the teleporter window when one exists. Yes runs the main window's run-label
// click, and only when mainfrm exists.
void askToStartGame() {
  const plat::MsgResult answer =
      plat::dialogs().messageBox(telfrm ? telfrm->handle() : 0, notRunningMsg, runningCaption,
                                 plat::MsgIcon::Question, plat::MsgButtons::YesNo);
  if (answer == plat::MsgResult::Yes && mainfrm) mainfrm->runlblClick(*mainfrm);
}

// Each reference is looked up by its name in kControls; a name missing from the table cannot be
// bound here.
Ttelfrm::Ttelfrm()
    : ui::Form(kForm),
      Label5(get<ui::Label>("Label5")),
      Label6(get<ui::Label>("Label6")),
      Tree(get<ui::Tree>("Tree")),
      Tree2(get<ui::Tree>("Tree2")),
      Tree3(get<ui::Tree>("Tree3")),
      newbtn(get<ui::Button>("newbtn")),
      openbtn(get<ui::Button>("openbtn")),
      BitBtn1(get<ui::BitBtn>("BitBtn1")),
      savebtn(get<ui::Button>("savebtn")),
      saveasbtn(get<ui::Button>("saveasbtn")),
      addcatbtn(get<ui::Button>("addcatbtn")),
      catrootbtn(get<ui::Button>("catrootbtn")),
      addbtn(get<ui::Button>("addbtn")),
      rootbtn(get<ui::Button>("rootbtn")),
      delbtn(get<ui::Button>("delbtn")),
      modbtn(get<ui::Button>("modbtn")),
      copybtn(get<ui::Button>("copybtn")),
      pastebtn(get<ui::Button>("pastebtn")),
      curbtn(get<ui::Button>("curbtn")),
      applybtn(get<ui::Button>("applybtn")),
      nameed(get<ui::Edit>("nameed")),
      xed(get<ui::Edit>("xed")),
      yed(get<ui::Edit>("yed")),
      zed(get<ui::Edit>("zed")),
      anged(get<ui::Edit>("anged")),
      intSpin(get<ui::SpinEdit>("intSpin")),
      Label7(get<ui::Label>("Label7")),
      Label8(get<ui::Label>("Label8")),
      Check215(get<ui::CheckBox>("Check215")),
      Check363(get<ui::CheckBox>("Check363")),
      Label123(get<ui::Label>("Label123")),
      Label11(get<ui::Label>("Label11")),
      coorded(get<ui::Edit>("coorded")),
      sred(get<ui::Edit>("sred")),
      PopupMenu1(get<ui::PopupMenu>("PopupMenu1")),
      mdelbtn(get<ui::MenuItem>("mdelbtn")),
      mrenbtn(get<ui::MenuItem>("mrenbtn")),
      OpenPopup(get<ui::PopupMenu>("OpenPopup")),
      Timer1(get<ui::Timer>("Timer1")) {
  // The table's events are joined before wireTree sets the tree's own callbacks.
  ui::joinEvents(*this, kEvents);
  wireTree();
  // Several files can be dropped at once, but WMDropFiles uses only the first.
  acceptFiles = true;
  onDropFiles = [this](ui::Component&, const std::vector<std::string>& files) {
    WMDropFiles(files);
  };
  // The hotkey labels get their text from the two teleporter hotkey slots.
  makeHotkeyLabel(Label123, kTeleporterSlot);
  makeHotkeyLabel(Label11, kTeleporterCameraSlot);
}

void Ttelfrm::wireTree() {
  // All three trees get the same point-data wiring. Only Tree gets the columns, editing, hints,
  // sorting and drag callbacks below.
  for (ui::Tree* t : {&Tree, &Tree2, &Tree3}) wireTelTree(*t);
  Tree.setColumns({{"", 230}});
  Tree.setHeaderVisible(true);
  Tree.setSortColumn(0);
  Tree.editable = true;
  Tree.setShowHint(true);
  // Image 2 is a point, 1 an expanded category and 0 a collapsed one. A node without TTelNodeData
  // keeps the index the tree proposed.
  Tree.onGetImageIndex = [](ui::Tree&, const ui::TreeNode* node, int& index) {
    if (!node->as<TTelNodeData>()) return;
    index = isPoint(node) ? 2 : node->expanded() ? 1 : 0;
  };
  // The labels' captions name the angle and interior lines, so the hint follows the window's
  // language.
  Tree.onGetHint = [this](ui::Tree&, const ui::TreeNode* node, std::string& hint) {
    if (!node->as<TTelNodeData>() || isCategory(node)) return;
    const TTelNodeData& d = telData(node);
    hint = "X: " + generalFloatText(d.X) + "\r\nY: " + generalFloatText(d.Y) +
           "\r\nZ: " + generalFloatText(d.Z) + "\r\n" + Label7.caption() + " " +
           generalFloatText(d.Angle) + "\r\n" + Label8.caption() + " " +
           std::to_string(d.Interior);
  };
  // Only nodes that carry point data can be renamed in place.
  Tree.onEditing = [](ui::Tree&, ui::TreeNode* node, bool& allowed) {
    allowed = node->as<TTelNodeData>() != nullptr;
  };
  // An empty edit keeps the old name and leaves telModified as it was.
  Tree.onNewText = [](ui::Tree&, ui::TreeNode* node, int, const std::string& text) {
    if (text.empty()) return;
    telData(node).Name = text;
    telModified = true;
  };
  // Run both when an edit ends and when it is cancelled: a renamed node may sort elsewhere, and
  // the focused node is scrolled back into view after moving.
  auto edited = [this](ui::Component&, ui::TreeNode*) {
    ResortTree();
    if (ui::TreeNode* n = Tree.focusedNode()) Tree.scrollIntoView(n);
  };
  Tree.onEdited = edited;
  Tree.onEditCancelled = edited;
  // Each left click on a header flips the direction, starting at Descending from Ascending; other
  // buttons do nothing.
  Tree.onHeaderClick = [this](ui::Tree&, int column, ui::MouseButton button) {
    if (button != ui::MouseButton::Left) return;
    Tree.setSortColumn(column);
    Tree.setSortDirection(Tree.sortDirection() == ui::SortDirection::Descending
                              ? ui::SortDirection::Ascending
                              : ui::SortDirection::Descending);
    Tree.sortTree();
  };
  // A result of 0 marks a match. The name's prefix is compared in the system's ANSI code page, and
  // a node without data keeps the tree's own result.
  Tree.onIncrementalSearch = [](ui::Tree&, const ui::TreeNode* node, const std::string& text,
                                int& result) {
    if (!node->as<TTelNodeData>()) return;
    result = prefixMatches(telData(node).Name, text, plat::system().ansiCodePage()) ? 0 : 1;
  };
  // A drop is allowed only onto a category node.
  Tree.onDragOver = [](ui::Tree&, ui::Tree*, ui::TreeNode* target, ui::DropMode, ui::ShiftState,
                       bool& accept) { accept = target && isCategory(target); };
  Tree.onDragDrop = [this](ui::Tree&, ui::Tree* source, ui::TreeNode* target, ui::DropMode mode,
                           ui::ShiftState shift) {
    // Drags from any other tree are ignored. After a move the search restarts from the start,
    // since searchNode may no longer lie where the last hit was.
    if (source != &Tree) return;
    dropSelection(Tree, target, mode, shift);
    searchNode = nullptr;
    telModified = true;
    UpdateCount();
    UpdateButtons();
  };
}

// --- The window's steps ----------------------------------------------------------------------

void Ttelfrm::UpdateCount() { Label6.setCaption(std::to_string(pointCount(Tree))); }

// For example, "Teleporter - home.gtf2" once a list file is named, the bare caption otherwise.
void Ttelfrm::UpdateCaption() {
  setCaption(telFileName.empty() ? teleCaption : teleCaption + " - " + fileNameOf(telFileName));
}

void Ttelfrm::ResortTree() { Tree.sortTree(); }

// Recomputes the enabled state from the tree, the X, Y and Z texts, the clipboard and the focused
// node. It is called after changes to any of these.
void Ttelfrm::UpdateButtons() {
  const bool any = Tree.totalCount() > 0;
  delbtn.setEnabled(Tree.selectedCount() > 0);
  // An emptied list that has a file can still be saved: the file then holds no point.
  savebtn.setEnabled(any || !telFileName.empty());
  saveasbtn.setEnabled(any);
  // A field of blanks counts as filled here; AddPoint's trimmed check then refuses it with a
  // warning.
  const bool xyz = !xed.text().empty() && !yed.text().empty() && !zed.text().empty();
  addbtn.setEnabled(xyz);
  rootbtn.setEnabled(xyz);
  copybtn.setEnabled(xyz);
  const auto clip = plat::system().clipboardText();
  // Paste is enabled only for clipboard text of exactly six lines, the count pastebtnClick
  // requires.
  pastebtn.setEnabled(clip && splitLines(*clip).size() == 6);
  ui::TreeNode* focused = Tree.focusedNode();
  // Change needs a focused point, not a category.
  modbtn.setEnabled(focused && isPoint(focused));
}

void Ttelfrm::LoadFile(const std::string& path) {
  // Read whole before anything changes: a file that fails leaves the list, its file name and
  // the window as they were, so that a Save cannot put a part of it over the list's file.
  const std::vector<TelItem> items = readCoordinateFile(path, /*lenient=*/false);
  // The old nodes are replaced, so a search pointer into them must not survive.
  searchNode = nullptr;
  {
    // One bracket over replacing and sorting: the window shows the list once.
    ui::Tree::UpdateScope update(Tree);
    replaceItems(Tree, items);
    ResortTree();
  }
  // Opening an old .gtf file leaves the list unnamed, so the next Save goes through Save As and
  // writes a .gtf2.
  if (ui::lowerExtension(path) == ".gtf2")
    telFileName = path;
  else
    telFileName.clear();  // a point INI is never written: Save asks for a list file
  UpdateCount();
  UpdateCaption();
  telOpened = true;
  telModified = false;
  UpdateButtons();
}

// Returns true when the caller may go on: the list is unmodified, the user answered No, or the
// user answered Yes and the save succeeded. Cancel or a failed save returns false and the list
// stays.
bool Ttelfrm::askSaveChanges() {
  if (!telModified) return true;
  const auto answer = plat::dialogs().messageBox(windowOf(*this), saveChangesMsg + "?",
                                                 questionCaption, plat::MsgIcon::Question,
                                                 plat::MsgButtons::YesNoCancel);
  if (answer == plat::MsgResult::Cancel) return false;
  if (answer == plat::MsgResult::Yes) return SaveList();
  return true;
}

bool Ttelfrm::SaveList() {
  // A nameless, empty list counts as saved with nothing written; a nameless list with nodes goes
  // through Save As.
  if (telFileName.empty()) return Tree.totalCount() == 0 || SaveListAs();
  return saveTo(telFileName);
}

// The window takes the new name only once the list is in that file: a refused write leaves
// it naming the file it named.
bool Ttelfrm::SaveListAs() {
  // An empty list is never saved under a new name.
  if (Tree.totalCount() == 0) return false;
  // Opens with no start folder and gtf2 as the default extension.
  auto path = plat::dialogs().saveFileDialog(kSaveFilter, std::string(), "gtf2");
  if (!path || !saveTo(*path)) return false;
  telFileName = *path;
  UpdateCaption();
  return true;
}

bool Ttelfrm::saveTo(const std::string& path) {
  // runGuarded reports false when saveTreeFile throws; telModified then stays set, so the next
  // prompt asks again.
  if (!ui::runGuarded([&] { saveTreeFile(Tree, path); })) return false;
  telModified = false;
  return true;
}

void Ttelfrm::WMDropFiles(const std::vector<std::string>& files) {
  if (files.empty()) return;
  // The first dropped name is cut to kDropNameUnits before its extension is checked.
  const std::string name = utf16Prefix(files.front(), kDropNameUnits);
  const std::string ext = ui::lowerExtension(name);
  // Files with any other extension are ignored without a message.
  if (ext != ".gtf" && ext != ".gtf2") return;
  if (!askSaveChanges()) return;
  LoadFile(name);
}

void Ttelfrm::WMActivate(ui::Component&, std::uintptr_t wParam) {
  // When the window is activated with wParam 1, the buttons are recomputed, which refreshes Paste
  // for clipboard text changed while the window was in the background.
  if (wParam == 1) UpdateButtons();
}

// --- Handlers ----------------------------------------------------------------------------------

void Ttelfrm::FormCreate(ui::Component&) {
  // Reading happens in two passes. With a stored 400 by 540 size on a 1920 by 1080 screen, the
  // centred place is left 960 - 200 = 760 and top 540 - 270 = 270, and the second pass replaces it
  // only when Left and Top are stored.
  const std::shared_ptr<ui::IniFile> ini = settingsAtStart();
  const std::string here = plat::files().programDirectory();
  // Both dialog folders default to the program directory when they are not stored.
  TelStored stored{.lastOpen = here, .lastSave = here};
  const std::span<const ui::IniKey<TelStored>> keys(kKeys);
  ui::readKeys(*ini, keys.first(kSizeKeys), stored);
  stored.left = plat::system().screenWidth() / 2 - stored.width / 2;
  stored.top = plat::system().screenHeight() / 2 - stored.height / 2;
  ui::readKeys(*ini, keys.subspan(kSizeKeys), stored);
  setBounds(stored.left, stored.top, stored.width, stored.height);
  Check215.setChecked(stored.check215);
  Check363.setChecked(stored.check363);
  coorded.setText(stored.coordName);
  telOpenDir = stored.lastOpen;
  telSaveDir = stored.lastSave;
  // Only a stored 1 means descending; any other value gives ascending.
  Tree.setSortDirection(stored.sortDirection == 1 ? ui::SortDirection::Descending
                                                  : ui::SortDirection::Ascending);
  sred.setText(stored.lastSearch);
  searchNode = nullptr;
}

void Ttelfrm::FormDestroy(ui::Component&) {
  if (!settingsWritable()) return;
  ui::IniFile ini(settingsFile);
  // Stored as 1 or 0, the values FormCreate reads back.
  const bool descending = Tree.sortDirection() == ui::SortDirection::Descending;
  ui::writeKeys(ini, kKeys,
                TelStored{.width = width(),
                          .height = height(),
                          .left = left(),
                          .top = top(),
                          .check215 = Check215.checked(),
                          .check363 = Check363.checked(),
                          .coordName = coorded.text(),
                          .lastOpen = telOpenDir,
                          .lastSave = telSaveDir,
                          .sortDirection = descending ? 1 : 0,
                          .lastSearch = sred.text()});
  ini.updateFile();
}

void Ttelfrm::FormShow(ui::Component&) {
  UpdateCount();
  UpdateButtons();
}

void Ttelfrm::FormCloseQuery(ui::Component&, bool& canClose) {
  // An unmodified list closes without a question.
  if (!telModified) return;
  const auto answer = plat::dialogs().messageBox(windowOf(*this), saveChangesMsg + "?",
                                                 questionCaption, plat::MsgIcon::Question,
                                                 plat::MsgButtons::YesNoCancel);
  if (answer == plat::MsgResult::Cancel) {
    canClose = false;
  } else if (answer == plat::MsgResult::Yes) {
    // SaveList returns false on a failed write, and also for a Save As that is cancelled or
    // refused.
    canClose = SaveList();  // stays open unless the list is in its file
  } else {
    // Closing without saving also clears telAddedByKey.
    telAddedByKey = false;
  }
}

void Ttelfrm::TreeChange(ui::Component&, ui::TreeNode*) {
  UpdateCount();
  UpdateButtons();
}

void Ttelfrm::TreeFocusChanged(ui::Component&, ui::TreeNode*) {
  UpdateButtons();
  // The buttons are updated first, then the fields take the newly focused point.
  fillFromFocused();
}

void Ttelfrm::TreeClick(ui::Component&) { fillFromFocused(); }

void Ttelfrm::fieldChange(ui::Component&) { UpdateButtons(); }

void Ttelfrm::newbtnClick(ui::Component&) {
  // New asks about unsaved changes first; Cancel or a failed save keeps the list.
  if (!askSaveChanges()) return;
  searchNode = nullptr;
  Tree.clear();
  UpdateCount();
  // The cleared list has no file, so the next Save with nodes goes through Save As.
  telOpened = false;
  telModified = false;
  telFileName.clear();
  UpdateCaption();
  UpdateButtons();
}

void Ttelfrm::openbtnClick(ui::Component&) {
  if (!askSaveChanges()) return;
  auto path = plat::dialogs().openFileDialog(kOpenFilter, telOpenDir);
  if (!path) return;
  // The folder is remembered before LoadFile runs, so it is kept even when the file does not load.
  telOpenDir = ui::folderOf(*path);
  LoadFile(*path);
}

void Ttelfrm::savebtnClick(ui::Component&) { SaveList(); }

void Ttelfrm::saveasbtnClick(ui::Component&) { SaveListAs(); }

void Ttelfrm::BitBtn1Click(ui::Component&) {
  // Below the Open button's lower left corner on the screen.
  OpenPopup.popup(clientScreenLeft() + openbtn.left(),
                  clientScreenTop() + openbtn.top() + openbtn.height());
}

// Merge adds a file's points to the current list through the hidden Tree2, without a save prompt
// because nothing is removed. The file name stays, so Save writes the merged list to the open
// file.
void Ttelfrm::N1Click(ui::Component&) {
  auto path = plat::dialogs().openFileDialog(kOpenFilter, telOpenDir);
  if (!path) return;
  searchNode = nullptr;
  {
    ui::Tree::UpdateScope update(Tree);
    mergeFile(Tree, Tree2, *path);
    ResortTree();
  }
  UpdateCount();
  UpdateButtons();
  telModified = true;
}

// Checks run in order: non-blank X, Y and Z (with a warning), then CheckCoords, then the interior.
// Any failure adds nothing and returns false.
bool Ttelfrm::AddPoint() {
  if (trimmed(xed.text()).empty() || trimmed(yed.text()).empty() ||
      trimmed(zed.text()).empty()) {
    plat::dialogs().messageBox(windowOf(*this), enterAllMsg, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return false;
  }
  // The texts must be kept before CheckCoords, which overwrites bad fields with the mark and
  // leaves the timer to restore the kept texts.
  keepCoordTexts();
  if (!CheckCoords()) return false;
  // A point goes to the game with its interior: a field that holds no number adds none.
  const std::optional<int> interior = intSpin.valueInRange();
  if (!interior) return false;
  TTelNodeData d;
  d.X = singleOf(xed.text());
  d.Y = singleOf(yed.text());
  d.Z = singleOf(zed.text());
  // A blank angle adds 0.
  d.Angle = trimmed(anged.text()).empty() ? 0.0f : singleOf(anged.text());
  d.Interior = *interior;
  const bool named = !trimmed(nameed.text()).empty();
  d.Name = named ? nameed.text() : kNewPoint;
  ui::TreeNode* node = addTelNode(Tree, parentForNew(Tree), std::move(d));
  // A point added under the default name is opened for renaming at once.
  if (!named) Tree.editNode(node);
  telModified = true;
  UpdateCount();
  UpdateButtons();
  return true;
}

void Ttelfrm::addbtnClick(ui::Component&) { AddPoint(); }

void Ttelfrm::rootbtnClick(ui::Component&) {
  // AddPoint runs with no focused node, which is what parentForNew sees when it picks the parent.
  Tree.setFocusedNode(nullptr);
  AddPoint();
}

void Ttelfrm::addcatbtnClick(ui::Component&) {
  TTelNodeData d;
  d.IsCategory = true;
  d.Name = kNewCategory;
  ui::TreeNode* node = addTelNode(Tree, parentForNew(Tree), std::move(d));
  Tree.editNode(node);
  telModified = true;
  UpdateCount();
  UpdateButtons();
}

void Ttelfrm::catrootbtnClick(ui::Component&) {
  Tree.setFocusedNode(nullptr);
  addcatbtnClick(*this);
}

void Ttelfrm::modbtnClick(ui::Component&) {
  // Change applies only when exactly one node is selected.
  if (Tree.selectedCount() != 1) return;
  if (trimmed(xed.text()).empty() || trimmed(yed.text()).empty() ||
      trimmed(zed.text()).empty()) {
    plat::dialogs().messageBox(windowOf(*this), enterAllMsg, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return;
  }
  keepCoordTexts();
  if (!CheckCoords()) return;
  ui::TreeNode* node = Tree.focusedNode();
  // A focused category, or no focused node, changes nothing.
  if (!node || !isPoint(node)) return;
  // Converted whole before anything changes: a text that is no number leaves the point.
  const float x = singleOf(xed.text()), y = singleOf(yed.text()), z = singleOf(zed.text());
  const float angle = trimmed(anged.text()).empty() ? 0.0f : singleOf(anged.text());
  const std::optional<int> interior = intSpin.valueInRange();
  if (!interior) return;
  TTelNodeData& d = telData(node);
  // A blank name field keeps the point's current name.
  if (!trimmed(nameed.text()).empty()) d.Name = nameed.text();
  d.X = x;
  d.Y = y;
  d.Z = z;
  d.Angle = angle;
  d.Interior = *interior;
  telModified = true;
  UpdateButtons();
  Tree.setFocusedNode(node);
}

void Ttelfrm::delbtnClick(ui::Component&) {
  // The search pointer is cleared because it may point at a deleted node.
  searchNode = nullptr;
  Tree.deleteSelected();
  telModified = true;
  UpdateCount();
  UpdateButtons();
}

void Ttelfrm::PopupMenu1Popup(ui::Component&) {
  // Delete and Rename need a focused node; a selection without focus disables them.
  const bool focused = Tree.focusedNode() != nullptr;
  mdelbtn.setEnabled(focused);
  mrenbtn.setEnabled(focused);
}

void Ttelfrm::mrenbtnClick(ui::Component&) {
  if (ui::TreeNode* node = Tree.focusedNode()) Tree.editNode(node);
}

void Ttelfrm::mexpbtnClick(ui::Component&) { Tree.setAllExpanded(true); }

void Ttelfrm::mcollbtnClick(ui::Component&) { Tree.setAllExpanded(false); }

// Enter searches; the field swallows it, so that it does not beep.
void Ttelfrm::sredKeyPress(ui::Component&, char32_t& key) {
  if (key != U'\r') return;
  key = 0;
  findNext();
}

void Ttelfrm::findNext() {
  if (Tree.totalCount() == 0) return;
  // Changed search text restarts from the start; the same text continues after the last hit.
  if (sred.text() != lastSearch) searchNode = nullptr;
  lastSearch = sred.text();
  ui::TreeNode* hit = findNextPoint(Tree, searchNode, sred.text());
  // With no further match, the selection and searchNode are left as they were.
  if (!hit) return;
  searchNode = hit;
  Tree.clearSelection();
  Tree.setFocusedNode(hit);
  Tree.setSelected(hit, true);
  Tree.scrollIntoView(hit);
}

// --- The point fields --------------------------------------------------------------------------

ui::Edit* Ttelfrm::coordEdit(int i) {
  // i must be 0 to 3, for X, Y, Z and angle in that order.
  ui::Edit* edits[] = {&xed, &yed, &zed, &anged};
  return edits[i];
}

void Ttelfrm::xedKeyPress(ui::Component&, char32_t& key) {
  // While Ctrl is held every key passes, so clipboard shortcuts reach the field.
  if (!coordKeyPasses(key, plat::keys().isKeyDown(kVkControl))) key = 0;
}

void Ttelfrm::angedKeyPress(ui::Component&, char32_t& key) {
  if (!angleKeyPasses(key)) key = 0;
}

void Ttelfrm::keepCoordTexts() {
  // blinkCount 1 starts the cycle that Timer1 runs after CheckCoords marks a field.
  for (int i = 0; i < 4; ++i) savedCoordTexts[i] = coordEdit(i)->text();
  blinkCount = 1;
}

bool Ttelfrm::CheckCoords() {
  // Every field is checked so that each bad one is marked; the timer starts only when at least one
  // failed.
  badCoordFlags = {};
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    ui::Edit& e = *coordEdit(i);
    if (admissibleCoordText(e.text())) continue;
    badCoordFlags[i] = true;
    e.setText(notAdmissibleText);
    e.setFontColor(ui::clRed);
    ok = false;
  }
  if (!ok) Timer1.setEnabled(true);
  return ok;
}

// Runs every 500 ms. An odd blinkCount restores the kept text and an even one shows the mark
// again. After the tick with count 3 the timer stops, so a field goes mark, text, mark, text. A
// field the user has retyped meanwhile matches neither text and is left alone.
void Ttelfrm::Timer1Timer(ui::Component&) {
  for (int i = 0; i < 4; ++i) {
    if (!badCoordFlags[i]) continue;
    ui::Edit& e = *coordEdit(i);
    if (blinkCount % 2 == 1) {
      if (e.text() != notAdmissibleText) continue;
      e.setText(savedCoordTexts[i]);
      e.setFontColor(ui::clWindowText);
    } else {
      if (e.text() != savedCoordTexts[i]) continue;
      e.setText(notAdmissibleText);
      e.setFontColor(ui::clRed);
    }
  }
  ++blinkCount;
  if (blinkCount > 3) Timer1.setEnabled(false);
}

void Ttelfrm::fillFromFocused() {
  const ui::TreeNode* node = Tree.focusedNode();
  // Categories and nodes without data leave the fields as they are.
  if (!node || !node->as<TTelNodeData>() || isCategory(node)) return;
  const TTelNodeData& d = telData(node);
  nameed.setText(d.Name);
  xed.setText(generalFloatText(d.X));
  yed.setText(generalFloatText(d.Y));
  zed.setText(generalFloatText(d.Z));
  anged.setText(generalFloatText(d.Angle));
  intSpin.setValue(d.Interior);
}

void Ttelfrm::copybtnClick(ui::Component&) {
  // Unlike AddPoint, only empty texts are refused here; blanks count as filled.
  if (xed.text().empty() || yed.text().empty() || zed.text().empty()) return;
  // The copied point is pasted and added elsewhere: no interior made up for it either.
  const std::optional<int> interior = intSpin.valueInRange();
  if (!interior) return;
  plat::system().setClipboardText(
      windowOf(*this), pointClipboardText(nameed.text(), xed.text(), yed.text(), zed.text(),
                                          anged.text(), *interior));
  UpdateButtons();
}

void Ttelfrm::pastebtnClick(ui::Component&) {
  const auto clip = plat::system().clipboardText();
  if (!clip) return;
  const std::vector<std::string> lines = splitLines(*clip);
  if (lines.size() != 6) return;
  // The first five lines fill name, X, Y, Z and angle, and the sixth fills the interior; an empty
  // line keeps its field.
  ui::Edit* fields[] = {&nameed, &xed, &yed, &zed, &anged};
  for (int i = 0; i < 5; ++i)
    if (!lines[i].empty()) fields[i]->setText(lines[i]);
  if (!lines[5].empty()) intSpin.setValue(ui::StrToInt(lines[5]));
}

bool Ttelfrm::ReadCurrent(bool ask) {
  // Unlike the statistics editor, the game window is looked up by title here.
  if (!findGameWindow(ByTitle::Yes)) {
    if (ask) askToStartGame();
    return false;
  }
  GameHandle game = openGame();
  // Everything is read before a field is filled: without a player (a menu, a loading screen)
  // the fields keep what they hold rather than take a place nobody read.
  const Addr entity = gamePointer(game, gameAddrs.posEntityAddr).value_or(0);
  const Addr mat = entity ? gamePointer(game, entity + entity::matrix).value_or(0) : 0;
  const Addr ped = gamePointer(game, gameAddrs.playerPedAddr).value_or(0);
  Vec3 pos{};
  Addr vehicle = 0;
  std::int32_t interior = 0;
  float rightX = 0, forwardX = 0, pedAngle = 0;
  // Any failed read returns false with every field unchanged.
  if (!mat || !ped || !game.readInto(mat + matrix::pos, pos) ||
      !game.readInto(gameAddrs.playerVehAddr, vehicle) ||
      !game.readInto(ped + entity::interior, interior))
    return false;
  // In a vehicle the heading comes from the matrix's right and forward X; on foot it comes from
  // the ped's own heading.
  const bool turned = vehicle ? game.readInto(mat + matrix::rightX, rightX) &&
                                    game.readInto(mat + matrix::forwardX, forwardX)
                              : game.readInto(ped + ped::heading, pedAngle);
  if (!turned) return false;
  // Fields are filled only after every read has succeeded.
  xed.setText(generalFloatText(pos.x));
  yed.setText(generalFloatText(pos.y));
  zed.setText(generalFloatText(pos.z));
  intSpin.setValue(interior);
  anged.setText(
      generalFloatText(vehicle ? vehicleHeading(rightX, forwardX) : pedHeading(pedAngle)));
  return true;
}

// Passes true, so a missing game brings up the offer to start it.
void Ttelfrm::curbtnClick(ui::Component&) { ReadCurrent(true); }

void Ttelfrm::applybtnClick(ui::Component&) {
  // The game must run before the fields are checked; without it the user is offered to start it.
  if (!findGameWindow(ByTitle::Yes)) {
    askToStartGame();
    return;
  }
  if (xed.text().empty() || yed.text().empty() || zed.text().empty()) {
    plat::dialogs().messageBox(windowOf(*this), enterXyzMsg, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return;
  }
  keepCoordTexts();
  if (!CheckCoords()) return;
  // An interior whose text is no number is no place to go: nothing moves.
  const std::optional<int> interior = intSpin.valueInRange();
  if (!interior) return;
  // The texts go as typed, with a blank angle sent as "0" and the interior as checked.
  mainfrm->WriteCoord(xed.text(), yed.text(), zed.text(),
                      anged.text().empty() ? std::string("0") : anged.text(), *interior,
                      false);
}

// Delegates to ui::GetNumber.
std::string Ttelfrm::GetNumber(const std::string& number) { return ui::GetNumber(number); }

}  // namespace quarnel
