// Message boxes and the common file and folder dialogs.
#include "platform/win32/win32_platform.h"

#include <ole2.h>
#include <shlobj.h>

#include <commdlg.h>

#include <optional>
#include <vector>

#include "platform/win32/wstr.h"

namespace plat::win32 {

namespace {

UINT iconFlags(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error: return MB_ICONERROR;
    case MsgIcon::Warning: return MB_ICONWARNING;
    case MsgIcon::Question: return MB_ICONQUESTION;
    case MsgIcon::Information: return MB_ICONINFORMATION;
    case MsgIcon::None: break;
  }
  return 0;
}

UINT buttonFlags(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel: return MB_OKCANCEL;
    case MsgButtons::YesNo: return MB_YESNO;
    case MsgButtons::YesNoCancel: return MB_YESNOCANCEL;
    case MsgButtons::Ok: break;
  }
  return MB_OK;
}

// A box that could not be shown counts as the refusing answer.
MsgResult resultOf(int id, MsgButtons buttons) {
  switch (id) {
    case IDOK: return MsgResult::Ok;
    case IDYES: return MsgResult::Yes;
    case IDNO: return MsgResult::No;
    case IDCANCEL: return MsgResult::Cancel;
  }
  return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

// The common dialogs' library is loaded when a dialog is first opened, not with the program:
// it loads the print spooler's, which under Wine brings the whole printer stack into the
// process (megabytes of memory and tens of milliseconds of every start). A library that does
// not load, or lacks the function, shows no dialog: the caller gets what a cancel gives.
HMODULE commonDialogs() {
  static const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  return library;
}

template <class F>
F* commonDialog(const char* name) {
  HMODULE library = commonDialogs();
  if (!library) return nullptr;
  // Through void(*)(): the library's function as its own type, without a cast warning.
  return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

BOOL openFileName(OPENFILENAMEW& ofn) {
  static auto* const open = commonDialog<decltype(GetOpenFileNameW)>("GetOpenFileNameW");
  return open ? open(&ofn) : FALSE;
}

BOOL saveFileName(OPENFILENAMEW& ofn) {
  static auto* const save = commonDialog<decltype(GetSaveFileNameW)>("GetSaveFileNameW");
  return save ? save(&ofn) : FALSE;
}

BOOL chooseColorOf(CHOOSECOLORW& cc) {
  static auto* const choose = commonDialog<decltype(ChooseColorW)>("ChooseColorW");
  return choose ? choose(&cc) : FALSE;
}

// "Text files|*.txt|All|*.*" as the dialogs want it: pairs separated by NULs, two at the end.
std::wstring dialogFilter(const std::string& filter) {
  std::wstring out = widen(filter);
  for (auto& c : out)
    if (c == L'|') c = L'\0';
  out.push_back(L'\0');
  out.push_back(L'\0');
  return out;
}

// "*.gtf2", ".gtf2" and "gtf2" all name the extension "gtf2".
std::wstring defaultExtension(const std::string& ext) {
  std::wstring out = widen(ext);
  auto start = out.find_first_not_of(L"*.");
  return start == std::wstring::npos ? std::wstring() : out.substr(start);
}

// The lists of the boxes open now, outermost first.
std::vector<std::vector<HWND>*> disabledLists;

// A window the player can use: there, shown and taking input.
bool usable(HWND hwnd) {
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// While a box is open every other window of the program's thread is disabled, as the library
// disables them around its boxes: the player answers the box before any window of the
// program takes a click or a key. The box's owner is left to the box, which disables it and,
// once closed, enables and activates it again itself. Then the window the player used is
// active again, whoever owns the box (a hidden window, or none): or, when that one went
// meanwhile (or the box came while he was in another program, and the activation went to a
// hidden owner), the frontmost of those the box disabled.
class TaskModal {
 public:
  explicit TaskModal(HWND owner) : owner_(owner), active_(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), disable, reinterpret_cast<LPARAM>(this));
  }
  ~TaskModal() {
    held_.reset();
    for (HWND hwnd : disabled_)
      if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
    const HWND now = GetActiveWindow();
    if (!active_ && !now) return;  // the player was in another program, and still is
    HWND back = usable(active_) ? active_ : usable(now) ? now : nullptr;
    for (auto it = disabled_.begin(); !back && it != disabled_.end(); ++it)
      if (usable(*it)) back = *it;
    if (back && now != back) SetActiveWindow(back);
  }
  TaskModal(const TaskModal&) = delete;
  TaskModal& operator=(const TaskModal&) = delete;

 private:
  static BOOL CALLBACK disable(HWND hwnd, LPARAM param) {
    auto& self = *reinterpret_cast<TaskModal*>(param);
    if (hwnd != self.owner_ && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
      EnableWindow(hwnd, FALSE);
      self.disabled_.push_back(hwnd);
    }
    return TRUE;
  }

  HWND owner_;
  HWND active_;
  std::vector<HWND> disabled_;  // in the order of the windows, the frontmost first
  std::optional<DisabledUnderBox> held_{std::in_place, disabled_};
};

// A file dialog owned by the active window, over `file` as its buffer, with the filters (none
// when `filters` is empty) and the folder it starts in; the buffers outlive the dialog.
OPENFILENAMEW dialogOf(std::wstring& file, const std::wstring& filters, const std::wstring& dir) {
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = GetActiveWindow();
  ofn.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  return ofn;
}

// The Open dialog's own check that the chosen file exists comes before any notification of a
// hook, so the dialog window itself is subclassed for the OK: the name goes to the caller's
// `beforeCheck` first, then on to the dialog.
struct NameBeforeCheck {
  const Dialogs::BeforeCheck* beforeCheck = nullptr;
  WNDPROC dialogProc = nullptr;
};
constexpr wchar_t kNameBeforeCheck[] = L"Quarnel.NameBeforeCheck";

std::wstring dialogText(HWND dialog, UINT message) {
  const LRESULT length = SendMessageW(dialog, message, 0, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  SendMessageW(dialog, message, static_cast<WPARAM>(length), reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return text;
}

// The chosen file's full name as the dialog's check takes it, and as Windows opens it: a name
// of another drive or a UNC path as it stands, one from the root on the folder's drive, one
// relative to the drive of the folder shown (C:name) or to nothing in that folder; then the
// full path of that ("/" a separator, "." and ".." resolved, trailing dots and blanks gone).
std::wstring chosenFile(HWND dialog) {
  std::wstring name = dialogText(dialog, CDM_GETSPEC);
  if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
    name = name.substr(1, name.size() - 2);
  if (name.empty()) return {};
  std::wstring folder = dialogText(dialog, CDM_GETFOLDERPATH);
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
  const bool drive = name.size() >= 2 && name[1] == L':';
  const auto letter = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; };
  const bool sameDrive = drive && folder.size() >= 2 && folder[1] == L':' &&
                         letter(name[0]) == letter(folder[0]);
  std::wstring joined;
  if (drive && !(name.size() >= 3 && separator(name[2])) && sameDrive)
    joined = folder + name.substr(2);
  else if (drive || (name.size() >= 2 && separator(name[0]) && separator(name[1])))
    joined = name;
  else if (separator(name[0]) && folder.size() >= 2 && folder[1] == L':')
    joined = folder.substr(0, 2) + name;
  else
    joined = folder + name;
  const std::wstring full = fullPathOf(joined);
  return full.empty() ? joined : full;
}

LRESULT CALLBACK okBeforeCheck(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* check = static_cast<const NameBeforeCheck*>(GetPropW(dialog, kNameBeforeCheck));
  const WNDPROC proc = check->dialogProc;
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    const std::wstring file = chosenFile(dialog);
    if (!file.empty()) (*check->beforeCheck)(narrow(file));
  } else if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    RemovePropW(dialog, kNameBeforeCheck);
  }
  return CallWindowProcW(proc, dialog, message, wParam, lParam);
}

// The hook's own dialog is a child of the file dialog, made before it shows.
UINT_PTR CALLBACK subclassForTheCheck(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return 0;
  auto* check = reinterpret_cast<NameBeforeCheck*>(
      reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
  const HWND dialog = GetParent(hook);
  if (!dialog || !SetPropW(dialog, kNameBeforeCheck, check)) return 0;
  check->dialogProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(okBeforeCheck)));
  return 0;
}

std::optional<std::string> fileDialog(bool save, const std::string& filter,
                                      const std::string& initialDir, const std::string& defaultExt,
                                      const Dialogs::BeforeCheck& beforeCheck = {}) {
  std::wstring file(32768, L'\0');
  const std::wstring filters = filter.empty() ? std::wstring() : dialogFilter(filter);
  const std::wstring dir = widen(initialDir);
  const std::wstring ext = defaultExtension(defaultExt);
  OPENFILENAMEW ofn = dialogOf(file, filters, dir);
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags |= save ? OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  const TaskModal box(ofn.hwndOwner);
  NameBeforeCheck check{&beforeCheck};
  if (beforeCheck) {
    ofn.Flags |= OFN_ENABLEHOOK;
    ofn.lpfnHook = subclassForTheCheck;
    ofn.lCustData = reinterpret_cast<LPARAM>(&check);
  }
  BOOL ok = save ? saveFileName(ofn) : openFileName(ofn);
  if (!ok) return std::nullopt;
  return narrow(file.c_str());
}

int CALLBACK preselectFolder(HWND dialog, UINT message, LPARAM, LPARAM initialDir) {
  if (message == BFFM_INITIALIZED && initialDir)
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, initialDir);
  return 0;
}

}  // namespace

DisabledUnderBox::DisabledUnderBox(std::vector<HWND>& disabled) {
  disabledLists.push_back(&disabled);
}

DisabledUnderBox::~DisabledUnderBox() { disabledLists.pop_back(); }

void DisabledUnderBox::shown(HWND window) {
  if (disabledLists.empty() || !IsWindowEnabled(window)) return;
  EnableWindow(window, FALSE);
  disabledLists.front()->push_back(window);
}

// A box asked for without an owner is owned by the active window, as the library's are: once
// closed, the window system gives that window the activation and the keys back itself (an
// unowned box leaves them to no window of the program).
MsgResult Win32Dialogs::showMessageBox(WindowId owner, const std::string& text,
                                       const std::string& caption, MsgIcon icon,
                                       MsgButtons buttons) {
  const HWND ownedBy = owner ? toHwnd(owner) : GetActiveWindow();
  const TaskModal box(ownedBy);
  int id = MessageBoxW(ownedBy, widen(text).c_str(), widen(caption).c_str(),
                       iconFlags(icon) | buttonFlags(buttons));
  return resultOf(id, buttons);
}

void Win32Dialogs::beep() { MessageBeep(MB_ICONEXCLAMATION); }

std::optional<std::string> Win32Dialogs::showOpenFileDialog(const std::string& filter,
                                                            const std::string& initialDir,
                                                            const BeforeCheck& beforeCheck) {
  return fileDialog(false, filter, initialDir, {}, beforeCheck);
}

std::optional<std::string> Win32Dialogs::showSaveFileDialog(const std::string& filter,
                                                            const std::string& initialDir,
                                                            const std::string& defaultExt) {
  return fileDialog(true, filter, initialDir, defaultExt);
}

// With several files chosen the buffer holds the folder, then each name, each ended by a
// NUL, and a second NUL at the end; with one file, its full name.
std::vector<std::string> Win32Dialogs::showOpenFilesDialog(const std::string& filter,
                                                           const std::string& initialDir) {
  std::wstring file(65536, L'\0');
  const std::wstring filters = filter.empty() ? std::wstring() : dialogFilter(filter);
  const std::wstring dir = widen(initialDir);
  OPENFILENAMEW ofn = dialogOf(file, filters, dir);
  ofn.Flags |= OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  const TaskModal box(ofn.hwndOwner);
  if (!openFileName(ofn)) return {};
  std::vector<std::wstring> parts;
  for (const wchar_t* p = file.c_str(); *p; p += wcslen(p) + 1) parts.emplace_back(p);
  if (parts.size() <= 1) return parts.empty() ? std::vector<std::string>{} : std::vector{narrow(parts[0])};
  std::wstring folder = parts[0];
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::string> out;
  for (std::size_t i = 1; i < parts.size(); ++i) out.push_back(narrow(folder + parts[i]));
  return out;
}

std::optional<std::string> Win32Dialogs::showBrowseFolder(const std::string& title,
                                                          const std::string& initialDir) {
  // The new dialog style needs OLE on the thread; the call is balanced whatever it returns.
  struct Ole {
    HRESULT result = OleInitialize(nullptr);
    ~Ole() {
      if (SUCCEEDED(result)) OleUninitialize();
    }
  } ole;
  std::wstring caption = widen(title);
  std::wstring start = widen(initialDir);
  BROWSEINFOW info{};
  info.hwndOwner = GetActiveWindow();
  info.lpszTitle = caption.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  info.lpfn = preselectFolder;
  info.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
  const TaskModal box(info.hwndOwner);
  LPITEMIDLIST chosen = SHBrowseForFolderW(&info);
  if (!chosen) return std::nullopt;
  std::wstring path(MAX_PATH, L'\0');
  bool ok = SHGetPathFromIDListW(chosen, path.data()) != FALSE;
  CoTaskMemFree(chosen);
  if (!ok) return std::nullopt;
  return narrow(path.c_str());
}

// The colour dialog with the colour preselected and the custom colours of the caller; a TColor of
// an RGB colour is a COLORREF as it is.
std::optional<std::uint32_t> Win32Dialogs::showChooseColor(WindowId owner, std::uint32_t initial,
                                                           std::array<std::uint32_t, 16>& custom) {
  COLORREF colors[16];
  for (std::size_t i = 0; i < custom.size(); ++i) colors[i] = custom[i] & 0xFFFFFF;
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner ? toHwnd(owner) : GetActiveWindow();
  cc.rgbResult = initial & 0xFFFFFF;
  cc.lpCustColors = colors;
  cc.Flags = CC_RGBINIT;
  const TaskModal box(cc.hwndOwner);
  if (!chooseColorOf(cc)) return std::nullopt;
  for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = colors[i];
  return static_cast<std::uint32_t>(cc.rgbResult);
}

}  // namespace plat::win32
