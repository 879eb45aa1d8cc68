// The common dialogs through the platform: the library that holds them is loaded when one is
// first opened, and each dialog opens through it and returns what the user chose. A thread
// of the test answers each dialog as a user would: types a file name and presses OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pair_cell.h"
#include "platform/utf8.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "player_thread.h"
#include "standin_process.h"
#include "tools/playlist/usertracks.h"
#include "ui/application.h"
#include "ui/timer.h"
#include "ui/win32/win32_ui.h"

namespace {

constexpr int kFileNameBox = 0x47C;  // cmb13, the file name of an Explorer-style dialog
constexpr int kOldFileNameBox = 0x480;  // edt1, the same in the old style

// The visible dialog window of a thread, or nullptr.
HWND dialogOf(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND hwnd, LPARAM param) -> BOOL {
        wchar_t cls[16] = {};
        GetClassNameW(hwnd, cls, 16);
        if (std::wstring(cls) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Answers the next dialog the test's thread opens, from a thread of its own: types `fileName`
// into its file name box (none: leaves the dialog as it is), then presses OK.
class DialogAnswer {
 public:
  explicit DialogAnswer(std::wstring fileName)
      : owner_(GetCurrentThreadId()), fileName_(std::move(fileName)) {}
  ~DialogAnswer() { done_ = true; }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool answered() const { return answered_; }

 private:
  void answer() {
    for (int waited = 0; waited < 20000 && !done_; waited += 25) {
      HWND dialog = dialogOf(owner_);
      if (!dialog) {
        Sleep(25);
        continue;
      }
      if (!fileName_.empty()) {
        HWND box = GetDlgItem(dialog, kFileNameBox);
        if (!box) box = GetDlgItem(dialog, kOldFileNameBox);
        SetWindowTextW(box, fileName_.c_str());
      }
      answered_ = true;
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      return;
    }
  }

  DWORD owner_;
  std::wstring fileName_;
  std::atomic<bool> done_{false}, answered_{false};
  wintest::PlayerThread hand_{[this] { answer(); }};  // last: it uses the members above
};

bool endsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str() + text.size() - tail.size(),
                        -1, tail.c_str(), -1) == CSTR_EQUAL;
}

TEST(WinDialogs, EachCommonDialogOpensThroughTheLibraryLoadedWhenFirstOpened) {
  auto& dialogs = plat::dialogs();
  const std::string folder = plat::win32::narrow(wintest::scratchFolder());
  ASSERT_TRUE(plat::files().writeFile(folder + "chosen.gtf2", "points"));
  // Nothing of the test program imports the library, and no test opens a dialog before.
  EXPECT_EQ(GetModuleHandleW(L"comdlg32.dll"), nullptr);

  {
    DialogAnswer answer(L"chosen.gtf2");
    const auto chosen = dialogs.openFileDialog("Points (*.gtf2)|*.gtf2", folder);
    EXPECT_TRUE(answer.answered());
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(endsWithNoCase(*chosen, "\\chosen.gtf2")) << *chosen;
  }
  EXPECT_NE(GetModuleHandleW(L"comdlg32.dll"), nullptr);
  {
    DialogAnswer answer(L"saved");
    const auto chosen = dialogs.saveFileDialog("Points (*.gtf2)|*.gtf2", folder, "gtf2");
    EXPECT_TRUE(answer.answered());
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(endsWithNoCase(*chosen, "\\saved.gtf2")) << *chosen;
  }
  {
    DialogAnswer answer(L"");
    std::array<std::uint32_t, 16> custom{};
    custom[3] = 0x00FF00;
    EXPECT_EQ(dialogs.chooseColor(0, 0x123456, custom), std::optional<std::uint32_t>(0x123456));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(custom[3], 0x00FF00u);
  }
}

// A window of the test's own that notes when a message posted to it has been dispatched: one
// posted after a call of the program's tells that the call's message has been dispatched too.
class Marker {
 public:
  Marker() {
    WNDCLASSW cls{};
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"QuarnelTestMarker";
    RegisterClassW(&cls);
    hwnd_ = CreateWindowW(L"QuarnelTestMarker", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                          cls.hInstance, nullptr);
  }
  ~Marker() { DestroyWindow(hwnd_); }
  Marker(const Marker&) = delete;
  Marker& operator=(const Marker&) = delete;

  void post() {
    seen = false;
    PostMessageW(hwnd_, WM_APP + 7, 0, 0);
  }
  static inline std::atomic<bool> seen{false};

 private:
  static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 7) seen = true;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  HWND hwnd_ = nullptr;
};

// Cancels the next dialog the test's thread opens once the marker's message has been
// dispatched (by the dialog's own loop, since it came after the dialog opened).
class CancelOnceMarked {
 public:
  CancelOnceMarked() : owner_(GetCurrentThreadId()) {}
  ~CancelOnceMarked() { done_ = true; }
  CancelOnceMarked(const CancelOnceMarked&) = delete;
  CancelOnceMarked& operator=(const CancelOnceMarked&) = delete;

  bool cancelled() const { return cancelled_; }

 private:
  void cancel() {
    for (int waited = 0; waited < 20000 && !done_; waited += 25) {
      HWND dialog = dialogOf(owner_);
      if (!dialog || !Marker::seen) {
        Sleep(25);
        continue;
      }
      cancelled_ = true;
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
  }

  DWORD owner_;
  std::atomic<bool> done_{false}, cancelled_{false};
  wintest::PlayerThread hand_{[this] { cancel(); }};  // last: it uses the members above
};

// Each common dialog is a box of the program: a call posted to the program before it opened,
// which its own loop dispatches, waits until it has closed, and then runs.
TEST(WinDialogs, EachDialogHoldsWhatWasPostedUntilItHasClosed) {
  ui::app().reset();
  ui::win32::Win32Ui gui(GetModuleHandleW(nullptr));
  Marker marker;
  auto& dialogs = plat::dialogs();
  const std::string folder = plat::win32::narrow(wintest::scratchFolder());
  const struct {
    const char* name;
    std::function<void()> open;
  } kinds[] = {
      {"open dialog", [&] { dialogs.openFileDialog("All (*.*)|*.*", folder); }},
      {"open dialog of several files", [&] { dialogs.openFilesDialog("All (*.*)|*.*", folder); }},
      {"save dialog", [&] { dialogs.saveFileDialog("All (*.*)|*.*", folder, "txt"); }},
      {"folder dialog", [&] { dialogs.browseFolder("Folder", folder); }},
      {"colour dialog",
       [&] {
         std::array<std::uint32_t, 16> custom{};
         dialogs.chooseColor(0, 0x123456, custom);
       }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    bool ran = false;
    ui::post([&] { ran = true; });
    marker.post();
    {
      const CancelOnceMarked player;
      kind.open();
      EXPECT_TRUE(player.cancelled()) << "the dialog's loop never took the posted messages";
    }
    EXPECT_FALSE(ran) << "ran while the dialog was open";
    gui.processPending();
    EXPECT_TRUE(ran);
  }
  ui::app().reset();
}

// The player types a name into the next file dialog of this thread and presses OK, from a
// thread of his own; a dialog that then refuses the name (its box over it) is answered and
// cancelled, so that the test goes on either way.
class TypedName {
 public:
  explicit TypedName(std::wstring name) : owner_(GetCurrentThreadId()), name_(std::move(name)) {}
  TypedName(const TypedName&) = delete;
  TypedName& operator=(const TypedName&) = delete;

  bool refused() const { return refused_; }

 private:
  void type() {
    HWND dialog = nullptr;
    for (int waited = 0; !dialog && waited < 20000; waited += 25) {
      dialog = dialogOf(owner_);
      if (!dialog) Sleep(25);
    }
    if (!dialog) return;
    HWND box = GetDlgItem(dialog, kFileNameBox);
    if (!box) box = GetDlgItem(dialog, kOldFileNameBox);
    SetWindowTextW(box, name_.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    for (int waited = 0; IsWindow(dialog) && waited < 3000; waited += 25) Sleep(25);
    // The dialog refused the name: its box, another dialog window of the thread, is answered,
    // then the dialog cancelled.
    for (int tries = 0; IsWindow(dialog) && tries < 40; ++tries) {
      refused_ = true;
      if (HWND refusal = otherDialogOf(owner_, dialog))
        PostMessageW(refusal, WM_COMMAND, IDOK, 0);
      else
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      Sleep(250);
    }
  }
  // A visible dialog window of the thread other than `dialog`, or nullptr.
  static HWND otherDialogOf(DWORD thread, HWND dialog) {
    struct Search {
      HWND dialog, found = nullptr;
    } search{dialog};
    EnumThreadWindows(
        thread,
        [](HWND hwnd, LPARAM param) -> BOOL {
          auto& s = *reinterpret_cast<Search*>(param);
          wchar_t cls[16] = {};
          GetClassNameW(hwnd, cls, 16);
          if (hwnd == s.dialog || std::wstring(cls) != L"#32770" || !IsWindowVisible(hwnd))
            return TRUE;
          s.found = hwnd;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  DWORD owner_;
  std::wstring name_;
  std::atomic<bool> refused_{false};
  wintest::PlayerThread hand_{[this] { type(); }};  // last: it uses the members above
};

// The Open dialog hands the name the player chose to its caller before it checks that the file
// exists: the playlist settles the pair then, so that a path file the build before set aside
// (its save half done in a folder the program's start does not settle) opens by its name. A
// name that names no file stays refused, as the dialog refuses it.
TEST(WinDialogs, TheOpenDialogHandsTheChosenNameOnBeforeItChecksThatTheFileExists) {
  auto& files = plat::files();
  const std::string folder = plat::win32::narrow(wintest::scratchFolder()) + "setaside";
  ASSERT_TRUE(files.createDirectory(folder) || files.directoryExists(folder));
  const unsigned codePage = plat::system().ansiCodePage();
  const std::vector<::test::Folder> states = ::test::buildBeforeSave(
      ::test::pairFolder(::test::kPairA, codePage), "sa-ufiles.dat", "sa-ufiles.dat", codePage);
  const auto put = [&](const ::test::Folder& state) {
    for (const plat::FolderEntry& e :
         files.listFolder(folder).value_or(std::vector<plat::FolderEntry>{}))
      files.deleteFile(folder + "\\" + e.name);
    for (const auto& [name, bytes] : state) files.writeFile(folder + "\\" + name, bytes);
  };
  std::vector<std::string> handedOver;
  const auto settle = [&](const std::string& file) {
    handedOver.push_back(file);
    (void)quarnel::settleUserTracks(file);
  };
  for (const std::size_t step : {std::size_t{2}, ::test::kBuildBeforeCommits}) {
    SCOPED_TRACE("after step " + std::to_string(step + 1));
    put(states[step]);
    ASSERT_FALSE(files.fileExists(folder + "\\sa-ufiles.dat"));
    std::optional<std::string> chosen;
    {
      TypedName player(L"sa-ufiles.dat");
      chosen = plat::dialogs().openFileDialog("sa-ufiles.dat|sa-ufiles.dat", folder, settle);
    }
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_TRUE(endsWithNoCase(handedOver.front(), folder + "\\sa-ufiles.dat"))
        << handedOver.front();
    handedOver.clear();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(endsWithNoCase(*chosen, "\\sa-ufiles.dat")) << *chosen;
    EXPECT_EQ(quarnel::loadUserTracks(*chosen),
              step >= ::test::kBuildBeforeCommits ? ::test::kPairB : ::test::kPairA);
  }
  std::optional<std::string> chosen;
  {
    TypedName player(L"none.dat");
    chosen = plat::dialogs().openFileDialog("sa-ufiles.dat|sa-ufiles.dat", folder, settle);
    // The destructor waits for the player, who saw the refusal.
  }
  EXPECT_EQ(chosen, std::nullopt);
  put({});
}

// The player types the path file's name in any spelling Windows takes into the real Open
// dialog (slashes, "." and "..", doubled separators, letters in other case, trailing dots and
// blanks, a name relative to the folder shown or to its drive's, the short name), over a save
// of this build stopped after its commit (before any new file took its name, and after the
// first did) and over the build before's stopped after its commit: whatever the dialog makes
// of the name, the committed change is carried through, never undone: the dialog hands over
// the full path Windows opens, the file it chose and the path file by its plain name open as
// the saved list, and the folder then holds it alone.
TEST(WinDialogs, ANameTypedInAnySpellingNeverUndoesACommittedChange) {
  auto& files = plat::files();
  const std::string folder = plat::win32::narrow(wintest::scratchFolder()) + "typed";
  ASSERT_TRUE(files.createDirectory(folder) || files.directoryExists(folder));
  const unsigned codePage = plat::system().ansiCodePage();
  const auto a = quarnel::encodeUserTracks(::test::kPairA, codePage);
  const auto b = quarnel::encodeUserTracks(::test::kPairB, codePage);
  const std::string marker = ::test::markerFor("sa-ufiles.dat", b.paths, b.index);
  const ::test::Folder states[] = {
      {{"sa-ufiles.dat", a.paths},
       {"sa-utrax.dat", a.index},
       {"sa-ufiles.dat.new~", b.paths},
       {"sa-utrax.dat.new~", b.index},
       {"sa-utrax.dat.commit~", marker}},
      {{"sa-ufiles.dat", b.paths},
       {"sa-utrax.dat", a.index},
       {"sa-utrax.dat.new~", b.index},
       {"sa-utrax.dat.commit~", marker}},
      ::test::buildBeforeSave(::test::pairFolder(::test::kPairA, codePage), "sa-ufiles.dat",
                              "sa-ufiles.dat", codePage)[::test::kBuildBeforeCommits],
  };
  const auto put = [&](const ::test::Folder& state) {
    for (const plat::FolderEntry& e :
         files.listFolder(folder).value_or(std::vector<plat::FolderEntry>{}))
      files.deleteFile(folder + "\\" + e.name);
    for (const auto& [name, bytes] : state) files.writeFile(folder + "\\" + name, bytes);
  };
  const auto held = [&] {
    ::test::Folder out;
    for (const plat::FolderEntry& e :
         files.listFolder(folder).value_or(std::vector<plat::FolderEntry>{}))
      out[plat::foldedCase(e.name)] = files.readFile(folder + "\\" + e.name).value_or("<unread>");
    return out;
  };
  std::vector<std::string> handedOver;
  const auto settle = [&](const std::string& file) {
    handedOver.push_back(file);
    (void)quarnel::settleUserTracks(file);
  };
  const ::test::Folder saved = ::test::pairFolder(::test::kPairB, codePage);
  std::vector<std::string> faults;
  int chosen = 0;
  for (std::size_t e = 0; e < std::size(states); ++e) {
    put(states[e]);
    wchar_t shortName[MAX_PATH] = {};
    const bool hasShortName =
        GetShortPathNameW(plat::win32::widen(folder + "\\sa-ufiles.dat").c_str(), shortName,
                          MAX_PATH) != 0;
    const std::string shortPart =
        hasShortName ? plat::win32::narrow(shortName).substr(
                           plat::win32::narrow(shortName).rfind('\\') + 1)
                     : "";
    for (const ::test::TypedName& typed :
         ::test::typedNames(folder + "\\", "..\\typed\\", shortPart)) {
      if (typed.ofAFile && !hasShortName) continue;
      const std::string what = "state " + std::to_string(e) + ", " + typed.what + ": ";
      put(states[e]);
      std::optional<std::string> file;
      handedOver.clear();
      {
        TypedName player(plat::win32::widen(typed.name));
        file = plat::dialogs().openFileDialog("sa-ufiles.dat|sa-ufiles.dat", folder, settle);
      }
      // The name handed over is the full path Windows opens, the path file's.
      for (const std::string& name : handedOver) {
        const std::wstring wide = plat::win32::widen(name);
        wchar_t full[MAX_PATH] = {};
        GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
        if (wide != full || !files.sameFile(name, folder + "\\sa-ufiles.dat"))
          faults.push_back(what + "the dialog handed over " + name);
      }
      if (file) {
        ++chosen;
        if (quarnel::loadUserTracks(*file) != ::test::kPairB)
          faults.push_back(what + "the file chosen, " + *file + ", opens as another list");
      }
      if (quarnel::loadUserTracks(folder + "\\sa-ufiles.dat") != ::test::kPairB)
        faults.push_back(what + "the path file then opens as another list");
      if (held() != saved) faults.push_back(what + "the folder then holds other files");
    }
  }
  EXPECT_GT(chosen, 10);
  EXPECT_EQ(faults, std::vector<std::string>{});
  put({});
}

}  // namespace
