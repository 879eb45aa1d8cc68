// The main window's own keys of the settings file, as its creation reads them: the window's
// place, the start in the tray, the jet-pack speed and the throw power.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "main/main.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

class MainSettingsTest : public ui::test::UiTest {
 protected:
  // Creates the main window over a settings file whose section "Main" holds `keys`.
  void createWith(const std::string& keys) {
    std::ofstream(dir_ / "Quarnel_Settings.ini", std::ios::binary) << "[Main]\r\n" << keys;
    ui::app().reset();
    runHide = false;
    jetPackSpeed = -1;
    throwPower = -1;
    ui::app().createForm(mainfrm);
  }
  void TearDown() override {
    mainfrm = nullptr;
    UiTest::TearDown();
  }
};

TEST_F(MainSettingsTest, JetPackSpeedTakesTheLowByteOfTheStoredNumber) {
  struct Case {
    const char* stored;
    float speed;
  };
  const Case cases[] = {
      {"1", 0.25f}, {"4", 1.0f},  {"13", 10.0f}, {"0", 0.0f},     {"14", 0.0f},
      {"257", 0.25f}, {"0x105", 2.0f}, {"-255", 0.25f}, {"abc", 1.0f},  // no number: 4
  };
  for (const Case& c : cases) {
    createWith(std::string("Jet Pack Speed=") + c.stored + "\r\n");
    EXPECT_EQ(jetPackSpeed, c.speed) << c.stored;
  }
  createWith("");
  EXPECT_EQ(jetPackSpeed, 1.0f) << "missing";
}

TEST_F(MainSettingsTest, ThrowPowerIsASingleOrTheDefault) {
  struct Case {
    const char* stored;
    float power;
  };
  const Case cases[] = {{"575.5", 575.5f}, {"-2", -2.0f},   {"1e300", 1.0f},
                        {"-1e39", 1.0f},   {"3.4e38", 3.4e38f}, {"abc", 1.0f}};
  for (const Case& c : cases) {
    createWith(std::string("ThrowPower=") + c.stored + "\r\n");
    EXPECT_EQ(throwPower, c.power) << c.stored;
  }
  createWith("");
  EXPECT_EQ(throwPower, 1.0f) << "missing";
}

TEST_F(MainSettingsTest, RunHideStartsInTheTray) {
  struct Case {
    const char* stored;
    bool hidden;
  };
  const Case cases[] = {{"1", true}, {"2", true}, {"-1", true}, {"0", false}, {"yes", false}};
  for (const Case& c : cases) {
    createWith(std::string("RunHide=") + c.stored + "\r\n");
    EXPECT_EQ(runHide, c.hidden) << c.stored;
    EXPECT_EQ(ui::app().showMainForm, !c.hidden) << c.stored;
    EXPECT_EQ(mainfrm->TrayIcon.visible(), c.hidden) << c.stored;
  }
}

// Stored edges are used as they are, off the screen too; without them the window is centred
// on the primary screen, each half truncated toward zero.
TEST_F(MainSettingsTest, PlaceIsStoredOrCentred) {
  createWith("Left=-5000\r\nTop=99999\r\n");
  EXPECT_EQ(mainfrm->left(), -5000);
  EXPECT_EQ(mainfrm->top(), 99999);

  struct Case {
    int screenW, screenH;
  };
  for (Case c : {Case{1024, 768}, Case{1025, 769}, Case{301, 199}}) {
    sim_->setScreen(c.screenW, c.screenH);
    createWith("Left=x\r\n");  // no number: the default too
    const int w = mainfrm->width(), h = mainfrm->height();
    EXPECT_EQ(mainfrm->left(), c.screenW / 2 - w / 2) << c.screenW;
    EXPECT_EQ(mainfrm->top(), c.screenH / 2 - h / 2) << c.screenH;
  }
  EXPECT_EQ(mainfrm->left(), 150 - mainfrm->width() / 2);  // left of the screen: negative
  EXPECT_LT(mainfrm->left(), 0);
}

}  // namespace
}  // namespace quarnel
