// Every caption of every window fits its control in both languages: the program started in
// each, every button, box, group and fixed label measured against the room it gives its text.
#include <gtest/gtest.h>

#include <string>

#include "caption_room.h"
#include "main/program.h"
#include "platform/platform.h"
#include "ui/application.h"
#include "ui_fixture.h"

namespace {

class CaptionFit : public ui::test::UiTest {
 protected:
  void TearDown() override {
    if (started_) quarnel::ProgramEnd();
    UiTest::TearDown();
  }
  void start(const std::string& language) {
    plat::files().writeFile(plat::files().programDirectory() + "Quarnel_Settings.ini",
                            "[Main]\r\nLanguage=" + language + "\r\n");
    ASSERT_TRUE(quarnel::ProgramStart());
    started_ = true;
  }
  bool started_ = false;
};

TEST_F(CaptionFit, EveryCaptionOfEveryWindowFitsInEnglish) {
  start("English");
  ASSERT_EQ(ui::app().forms().size(), 10u);
  for (const ui::Form* form : ui::app().forms())
    for (const std::string& fault : test::captionsThatDoNotFit(*form)) ADD_FAILURE() << fault;
}

TEST_F(CaptionFit, EveryCaptionOfEveryWindowFitsInRussian) {
  start("Russian");
  ASSERT_EQ(ui::app().forms().size(), 10u);
  for (const ui::Form* form : ui::app().forms())
    for (const std::string& fault : test::captionsThatDoNotFit(*form)) ADD_FAILURE() << fault;
}

}  // namespace
