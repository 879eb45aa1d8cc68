// Every window of the program made for a Windows test, as the program makes them, under the
// program's own manifest (the common controls of version 6, as the player's), with the
// English texts; and the language switch of the settings page's Apply.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "info/definebtn.h"
#include "info/info.h"
#include "info/weapon.h"
#include "shown_forms.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/trains/trains.h"
#include "ui/application.h"
#include "ui/win32/view.h"

namespace wintest {

// The program's own manifest (Quarnel.exe is built beside the tests) in force for the
// windows made in its lifetime.
class ProgramManifest {
 public:
  ProgramManifest() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring exe(self);
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"Quarnel.exe";
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = exe.c_str();
    context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    handle_ = CreateActCtxW(&context);
    if (handle_ != INVALID_HANDLE_VALUE && !ActivateActCtx(handle_, &cookie_)) cookie_ = 0;
  }
  ~ProgramManifest() {
    if (cookie_) DeactivateActCtx(0, cookie_);
    if (handle_ != INVALID_HANDLE_VALUE) ReleaseActCtx(handle_);
  }
  ProgramManifest(const ProgramManifest&) = delete;
  ProgramManifest& operator=(const ProgramManifest&) = delete;
  bool active() const { return cookie_ != 0; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

class AllFormsTest : public ShownFormsTest {
 protected:
  ProgramManifest manifest_;

  void SetUp() override {
    ASSERT_TRUE(manifest_.active()) << "Quarnel.exe's manifest";
    startForms(L"windows_test.ini");
    ui::app().createForm(quarnel::aboutfrm);
    ui::app().createForm(quarnel::deffrm);
    ui::app().createForm(quarnel::garfrm);
    ui::app().createForm(quarnel::statsfrm);
    ui::app().createForm(quarnel::playfrm);
    ui::app().createForm(quarnel::wpfrm);
    ui::app().createForm(quarnel::trainfrm);
    switchAll("English");
    for (ui::Form* form : ui::app().forms()) gui_->view().nativeHandle(*form);
    pump(100);
  }
  void TearDown() override {
    quarnel::aboutfrm = nullptr;
    quarnel::deffrm = nullptr;
    quarnel::garfrm = nullptr;
    quarnel::statsfrm = nullptr;
    quarnel::playfrm = nullptr;
    quarnel::wpfrm = nullptr;
    quarnel::trainfrm = nullptr;
    ShownFormsTest::TearDown();
  }
  // What the settings page's Apply does on a change of language.
  void switchAll(const char* lang) {
    quarnel::infofrm->ChangeLang(lang);
    quarnel::infofrm->ChangeTeleporterLang(lang);
    quarnel::infofrm->ChangeGarageLang(lang);
    quarnel::infofrm->ChangeStatsLang(lang);
    quarnel::infofrm->ChangePlayLang(lang);
    quarnel::infofrm->ChangeWeaponLang(lang);
    quarnel::infofrm->ChangeTrainLang(lang);
  }
  ui::win32::Win32View& view() { return gui_->view(); }
};

}  // namespace wintest
