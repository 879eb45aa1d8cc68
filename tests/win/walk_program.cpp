#include "walk_program.h"

#include <filesystem>
#include <system_error>

#include "main/program.h"
#include "main/units.h"
#include "main/win32/panelhook.h"
#include "info/info.h"
#include "platform/win32/wstr.h"
#include "ui/application.h"

namespace wintest {

using plat::win32::narrow;

namespace {

// A box the program's end shows (a settings file it cannot write) is answered at once: no
// walk runs any more to answer it.
void CALLBACK answerEveryBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  DWORD pid = 0;
  if (box) GetWindowThreadProcessId(box, &pid);
  if (box && pid == GetCurrentProcessId()) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

WalkProgram::WalkProgram(const std::wstring& folder, const std::string& settings)
    : before_(plat::current()),
      files_(narrow(folder)),
      dialogs_(refused_),
      system_(narrow(folder), refused_) {
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(folder), ignored);
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW((folder + L"Documents").c_str(), nullptr);
  files_.writeFile(narrow(folder) + "Quarnel_Settings.ini", settings);
  files_.deleteFile(narrow(folder) + "Quarnel_Keys.gtk");
  plat::install({&desktop_, &input_, &keys_, &files_, &dialogs_, &system_});
  quarnel::resetAllUnits();
  ui::app().reset();
  // The view and the timers are in place before the program creates its forms, as in
  // Quarnel.exe's entry point.
  gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
  gui_->setMessageHook(quarnel::panelMessageHook);
  quarnel::ProgramStart();
  ui::app().run();
}

WalkProgram::~WalkProgram() {
  const UINT_PTR answering = SetTimer(nullptr, 0, 200, answerEveryBox);
  quarnel::ProgramEnd();
  KillTimer(nullptr, answering);
  ui::app().reset();
  gui_.reset();
  quarnel::resetAllUnits();
  plat::install(before_);
}

}  // namespace wintest
