// HUD colours and overlays: the text-draw record and its four templates byte for byte, the
// panel's OK buttons and switches, the swatches with the colour dialog and its custom
// colours, the vehicle-colour boxes' painting, and the overlays' kept handles over switching
// on, off, on again and a game started anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info/hud.h"
#include "info/info.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "main/main.h"
#include "game_fixture.h"
#include "resources/carcolors.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;

// Renders every byte of the record, sizeof draw of them, so one string comparison covers each
// field, its order and the record's size at once.
std::string hex(const TTextDraw& draw) { return sim::hexBytes(&draw, sizeof draw); }

// The records as the game's table holds them: scale, colour, style, half alpha, place, key.
TEST(TextDraw, TheTemplatesStartWithTheirBytes) {
  // The expected strings are the templates' full byte images; any change to a template's values or
  // to the record's layout fails here before the tests that use them.
  EXPECT_EQ(hex(kSpeedoDrawStart),
            "66 66 66 3F 00 00 00 40 E1 E1 E1 FF 00 01 00 00 00 00 20 44 00 00 20 44 "
            "80 80 80 80 00 00 00 00 90 01 00 00 00 00 00 00 01 00 00 00 00 C0 0F 44 "
            "00 00 8C 43 4E 55 4D 42 45 52 00 00 00 00 00 00 FF FF FF FF");
  // The car-health and coordinates templates share one image, so it is kept once and checked
  // against both.
  const std::string healthAndCoords =
      "00 00 00 3F 9A 99 99 3F E1 E1 00 FF 00 01 00 00 00 00 20 44 00 00 20 44 "
      "80 80 80 80 00 00 00 00 90 01 00 00 00 00 00 00 01 00 00 00 00 C0 0F 44 "
      "00 00 99 43 4E 55 4D 42 45 52 00 00 00 00 00 00 FF FF FF FF";
  EXPECT_EQ(hex(kCarHealthDrawStart), healthAndCoords);
  EXPECT_EQ(hex(kCoordsDrawStart), healthAndCoords);
  // This record differs from the three templates; the overlay tests below expect exactly these
  // bytes in each write that clears a slot when an overlay or the car health is switched off.
  EXPECT_EQ(hex(emptyDraw),
            "8F C2 F5 3E 29 5C 8F 3F E1 E1 E1 FF 00 00 00 00 00 00 20 44 00 00 20 44 "
            "80 80 80 80 00 00 00 00 90 01 00 00 00 00 00 00 01 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
}

TEST(TextDraw, TheUnitStartsFromTheTemplates) {
  // The reset puts the live records back to their templates; no game runs here, so only the
  // program's own copies are checked.
  hudUnit.reset();
  EXPECT_EQ(hex(speedoDraw), hex(kSpeedoDrawStart));
  EXPECT_EQ(hex(coordsDraw), hex(kCoordsDrawStart));
  EXPECT_EQ(coordsY, 220.0f);
}

TEST(CarColorTable, HoldsTheGamesColoursInIdOrder) {
  // 127 entries mean colour ids 0 to 126, the same count each vehicle-colour box is expected to
  // hold below.
  EXPECT_EQ(CarColors.size(), 127u);
  EXPECT_EQ(CarColors[0], 0x000000u);
  EXPECT_EQ(CarColors[1], ui::rgb(245, 245, 245));
  EXPECT_EQ(CarColors[79], ui::rgb(14, 49, 109));
  EXPECT_EQ(CarColors[126], ui::rgb(236, 106, 174));
}

TEST(CustomColors, TheListGivesSixteenColoursByLetterAndTakesThemBack) {
  // The entries are looked up by the letter after "Color", A giving index 0, so "ColorH" lands at
  // index 7.
  CustomColorList list = defaultCustomColors();
  list.push_back("ColorH=0000FF");
  // A value that is no hexadecimal number reads as white, like a letter with no entry, and is
  // written back as FFFFFF.
  list.push_back("ColorJ=nothex");
  auto colors = customColorArray(list);
  EXPECT_EQ(colors[0], 0x106290u);
  EXPECT_EQ(colors[4], 0xF1CBACu);
  EXPECT_EQ(colors[5], 0xFFFFFFu);  // no entry: white
  EXPECT_EQ(colors[7], 0x0000FFu);
  EXPECT_EQ(colors[9], 0xFFFFFFu);  // no colour: white
  colors[0] = 0x123456;
  colors[15] = 0xABCDEF;
  // Entries already in the list are rewritten in their places, so H stays sixth and J seventh; the
  // letters still absent are added after them, which leaves P last and 16 entries in all.
  storeCustomColors(list, colors);
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(list[0], "ColorA=123456");  // in its place
  EXPECT_EQ(list[5], "ColorH=0000FF");
  EXPECT_EQ(list[6], "ColorJ=FFFFFF");
  EXPECT_EQ(list.back(), "ColorP=ABCDEF");
}

// The fixture supplies the panels, the simulated platform and log(), which the tests read as the
// entries since its last call, so a bare log() call discards earlier ones.
class Hud : public ::test::GameProgramTest {};

// --- OK buttons and switches -----------------------------------------------------------------

TEST_F(Hud, TheSpeedometersOkRaisesItsOpacityAndStylesBothTemplates) {
  struct Case {
    std::string typed;
    int shown;
    std::uint8_t alpha, half;
  };
  // The typed text is held to 80..255 on OK: "50" shows 80, "300" shows 255. The half is the
  // opacity halved downward, so 81 gives 40 and 255 gives 127.
  for (const Case& c : {Case{"50", 80, 80, 40}, Case{"81", 81, 81, 40}, Case{"255", 255, 255, 127},
                        Case{"300", 255, 255, 127}}) {
    SCOPED_TRACE(c.typed);
    hudUnit.reset();
    // The swatch colour keeps red in its low byte, so 0x906110 styles the records with red 0x10,
    // green 0x61 and blue 0x90.
    infofrm->speedShape->setBrushColor(0x906110);
    infofrm->trspeedSpin->setText(c.typed);
    infofrm->SpeedButton34->userClick();
    EXPECT_EQ(infofrm->trspeedSpin->value(), c.shown);
    EXPECT_EQ(speedoDraw.red, 0x10);
    EXPECT_EQ(speedoDraw.green, 0x61);
    EXPECT_EQ(speedoDraw.blue, 0x90);
    EXPECT_EQ(speedoDraw.alpha, c.alpha);
    EXPECT_EQ(speedoDraw.halfAlpha, c.half);
    // The car-health record takes the opacity and half but not the swatch's colour.
    EXPECT_EQ(carHealthDraw.alpha, c.alpha);
    EXPECT_EQ(carHealthDraw.halfAlpha, c.half);
    // Its colour follows the vehicle's health, not the swatch.
    EXPECT_EQ(carHealthDraw.red, 225);
    EXPECT_EQ(carHealthDraw.blue, 0);
    // The coordinates record is not touched by this button.
    EXPECT_EQ(hex(coordsDraw), hex(kCoordsDrawStart));
  }
  // Only the program's copies change; no handle is opened and nothing is written to the game.
  EXPECT_EQ(log(), Log{});  // nothing reaches the game
}

TEST_F(Hud, TheCoordinatesOkStylesItsTemplateAlone) {
  infofrm->coordsShape->setBrushColor(ui::rgb(1, 2, 3));
  infofrm->trcoordsSpin->setValue(120);
  infofrm->SpeedButton48->userClick();
  EXPECT_EQ(coordsDraw.red, 1);
  EXPECT_EQ(coordsDraw.green, 2);
  EXPECT_EQ(coordsDraw.blue, 3);
  EXPECT_EQ(coordsDraw.alpha, 120);
  // 120 halves to 60, the same rule as the speedometer's.
  EXPECT_EQ(coordsDraw.halfAlpha, 60);
  EXPECT_EQ(hex(speedoDraw), hex(kSpeedoDrawStart));
  EXPECT_EQ(hex(carHealthDraw), hex(kCarHealthDrawStart));
}

TEST_F(Hud, TheHudColourButtonsWriteRgbAndAlphaIn10Only) {
  struct Case {
    ui::SpeedButton* button;
    ui::Shape* swatch;
    Addr entry;
    std::string alphaByte;
  };
  // Only the health and white-text entries carry these spins as their fourth byte, 77 as 4D and 10
  // as 0A; the other three entries get FF.
  infofrm->alpSpin->setValue(77);
  infofrm->wtextSpin->setValue(10);
  const Case cases[] = {{infofrm->SpeedButton22, infofrm->starsShape, 0xBAB244, "FF"},
                        {infofrm->SpeedButton24, infofrm->healthShape, 0xBAB22C, "4D"},
                        {infofrm->SpeedButton23, infofrm->wtextShape, 0xBAB23C, "0A"},
                        {infofrm->SpeedButton32, infofrm->moneyShape, 0xBAB230, "FF"},
                        {infofrm->SpeedButton31, infofrm->streetShape, 0xBAB238, "FF"}};
  for (const Case& c : cases) c.swatch->setBrushColor(0x906110);

  for (const Case& c : cases) c.button->userClick();
  // With no game running a click neither opens a handle nor writes.
  EXPECT_EQ(log(), Log{});  // no game: nothing

  startGame(false);
  for (const Case& c : cases) {
    c.button->userClick();
    EXPECT_EQ(log(), (Log{open(), "write " + sim::hex8(c.entry) + " 10 61 90 " + c.alphaByte,
                          close()}));
  }
  // In this game each click still opens and closes a handle but writes nothing.
  startGame(true);
  for (const Case& c : cases) {
    c.button->userClick();
    EXPECT_EQ(log(), (Log{open(), close()}));
  }
  // The second argument puts a "privilege debug" entry ahead of the open; the write itself is the
  // same.
  startGame(false, true);
  infofrm->SpeedButton22->userClick();
  EXPECT_EQ(log(), (Log{"privilege debug", open(), "write 0x00BAB244 10 61 90 FF", close()}));
}

TEST_F(Hud, ShowCarHealthOffClearsItsSlotWhileTheSpeedometerIsOn) {
  startGame(true, true);
  infofrm->showcarhCheck->setChecked(true);
  EXPECT_TRUE(showCarHealth);
  EXPECT_EQ(log(), Log{});  // on: nothing
  infofrm->showcarhCheck->setChecked(false);
  EXPECT_FALSE(showCarHealth);
  EXPECT_EQ(log(), Log{});  // the speedometer is off
  // The flag is set directly, so the speedometer counts as on without its switch opening a kept
  // handle.
  speedoOn = true;
  infofrm->showcarhCheck->setChecked(true);
  infofrm->showcarhCheck->setChecked(false);
  // No debug privilege for this one.
  EXPECT_EQ(log(), (Log{open(), "write " + sim::hex8(0xA92680 + 0x2680) + " " + hex(emptyDraw),
                        close()}));
  // With the game gone the box still sets the flag but nothing reaches the platform.
  sim_->stopGame();
  infofrm->showcarhCheck->setChecked(true);
  infofrm->showcarhCheck->setChecked(false);
  EXPECT_FALSE(showCarHealth);
  EXPECT_EQ(log(), Log{});
}

TEST_F(Hud, FootSpeedFollowsItsBox) {
  infofrm->footspCheck->setChecked(true);
  EXPECT_TRUE(footSpeed);
  infofrm->footspCheck->setChecked(false);
  EXPECT_FALSE(footSpeed);
}

// --- Swatches and the colour dialog ----------------------------------------------------------

TEST_F(Hud, ASwatchTakesTheChosenColourAndTheCustomColoursAreKept) {
  infofrm->moneyShape->setBrushColor(0x00FF00);
  // The queued answer is what the simulated colour dialog returns on the next click.
  sim_->queueAnswer({plat::MsgResult::Cancel, std::nullopt});
  infofrm->moneyShape->userClick();
  EXPECT_EQ(infofrm->moneyShape->brushColor(), 0x00FF00u);
  // A cancelled dialog leaves the swatch and the custom colour list as they were.
  EXPECT_EQ(customColors, defaultCustomColors());
  sim_->queueAnswer({plat::MsgResult::Ok, std::string("0x102030")});
  infofrm->moneyShape->userClick();
  EXPECT_EQ(infofrm->moneyShape->brushColor(), 0x102030u);
  // After an accepted dialog the custom colours are stored back as the full 16 letters, the first
  // still holding its default.
  EXPECT_EQ(customColors.size(), 16u);
  EXPECT_EQ(customColors[0], "ColorA=106290");
  EXPECT_EQ(log(), (Log{"color-dialog 0x0000FF00 -> cancel",
                        "color-dialog 0x0000FF00 -> 0x00102030"}));
}

TEST_F(Hud, EverySwatchOpensTheDialogWithItsColour) {
  for (ui::Shape* swatch : {infofrm->starsShape, infofrm->healthShape, infofrm->wtextShape,
                            infofrm->moneyShape, infofrm->streetShape, infofrm->speedShape,
                            infofrm->coordsShape}) {
    swatch->setBrushColor(0x0A0B0C);
    sim_->queueAnswer({plat::MsgResult::Ok, std::string("0xC0FFEE")});
    swatch->userClick();
    EXPECT_EQ(swatch->brushColor(), 0xC0FFEEu) << swatch->name();
    EXPECT_EQ(log(), Log{"color-dialog 0x000A0B0C -> 0x00C0FFEE"}) << swatch->name();
  }
  // Nothing of it reaches the templates.
  EXPECT_EQ(hex(speedoDraw), hex(kSpeedoDrawStart));
}

// --- The vehicle-colour boxes ------------------------------------------------------------------

class RecordingCanvas : public ui::Canvas {
 public:
  // Each fill is recorded with the brush colour set at the time of the call, which is what the box
  // test compares.
  void fillRect(const ui::Rect& rect) override { fills.push_back({brushColor, rect}); }
  // Frames and text are only counted; the box test expects neither.
  void rectangle(const ui::Rect&) override { ++other; }
  void textOut(int, int, const std::string&) override { ++other; }
  struct Fill {
    ui::TColor color;
    ui::Rect rect;
  };
  std::vector<Fill> fills;
  int other = 0;
};

TEST_F(Hud, ColourBoxesPaintEachItemInItsVehicleColourWithoutText) {
  // Besides the two named boxes, the rows with toggle tags 1015 and 1016 carry a colour box of the
  // same kind.
  ui::ComboBox* boxes[] = {infofrm->colorCombo1, infofrm->colorCombo2,
                           &infofrm->lineOf(*rowByToggleTag(1015)).combo(),
                           &infofrm->lineOf(*rowByToggleTag(1016)).combo()};
  const ui::Rect rect{2, 3, 40, 16};
  for (ui::ComboBox* box : boxes) {
    ASSERT_TRUE(box->onDrawItem) << box->name();
    EXPECT_EQ(box->itemCount(), 127);
    for (int index : {0, 1, 126}) {
      // The same single fill is expected whether the item is drawn plain or selected and focused.
      for (unsigned state : {0u, ui::odSelected | ui::odFocused}) {
        RecordingCanvas canvas;
        box->onDrawItem(*box, canvas, index, rect, state);
        ASSERT_EQ(canvas.fills.size(), 1u);
        EXPECT_EQ(canvas.fills[0].color, CarColors[static_cast<std::size_t>(index)]);
        EXPECT_EQ(canvas.fills[0].rect.right, rect.right);
        EXPECT_EQ(canvas.other, 0);
      }
    }
    // Indexes outside 0..126 paint nothing rather than reading past the table.
    for (int index : {-1, 127}) {
      RecordingCanvas canvas;
      box->onDrawItem(*box, canvas, index, rect, 0);
      EXPECT_TRUE(canvas.fills.empty());
    }
  }
}

// --- The overlays' kept handles ------------------------------------------------------------------

TEST_F(Hud, TheOverlaysKeepAHandleEachWhileOnAndTheTimerWhileEither) {
  startGame(false);
  EXPECT_EQ(infofrm->onoff(1078), trOn);
  // Switching on opens two handles and closes one: the routine's own, while the other is kept for
  // the overlay.
  EXPECT_EQ(log(), (Log{open(), open(), close()}));  // the routine's handle, and the kept one
  EXPECT_TRUE(mainfrm->Timer9.enabled());
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  // Each overlay that is on holds its own kept handle.
  EXPECT_EQ(sim_->openHandles(), 2u);
  EXPECT_EQ(infofrm->onoff(1078), trOff);
  const std::string empty = hex(emptyDraw);
  // Switching the speedometer off clears two slots with the empty record, then closes its kept
  // handle.
  EXPECT_EQ(log(), (Log{open(), open(), close(), open(), close(),
                        "write 0x00A9263C " + empty, "write 0x00A92680 " + empty, close()}));
  // The timer runs while either overlay is on and stops only when both are off.
  EXPECT_TRUE(mainfrm->Timer9.enabled());  // the coordinates are still on
  EXPECT_EQ(infofrm->onoff(1091), trOff);
  // Switching the coordinates off clears four slots before its kept handle is closed.
  EXPECT_EQ(log(), (Log{open(), close(), "write 0x00A926C4 " + empty,
                        "write 0x00A92708 " + empty, "write 0x00A9274C " + empty,
                        "write 0x00A92790 " + empty, close()}));
  EXPECT_FALSE(mainfrm->Timer9.enabled());
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(Hud, SwitchingOnStylesTheTemplateFromThePanel) {
  startGame(true);
  infofrm->trspeedSpin->setValue(200);
  infofrm->speedShape->setBrushColor(ui::rgb(9, 8, 7));
  EXPECT_EQ(infofrm->onoff(1078), trOn);
  // 200 halves to 100, and the car-health record is styled along with the speedometer's.
  EXPECT_EQ(speedoDraw.halfAlpha, 100);
  EXPECT_EQ(speedoDraw.alpha, 200);
  EXPECT_EQ(carHealthDraw.halfAlpha, 100);
  EXPECT_EQ(carHealthDraw.alpha, 200);
  EXPECT_EQ(speedoDraw.red, 9);
  EXPECT_EQ(speedoDraw.blue, 7);
  infofrm->trcoordsSpin->setText("10");
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  // Switching on applies the same 80 minimum as the OK button, so "10" becomes 80 with half 40.
  EXPECT_EQ(infofrm->trcoordsSpin->value(), 80);
  EXPECT_EQ(coordsDraw.alpha, 80);
  EXPECT_EQ(coordsDraw.halfAlpha, 40);
}

TEST_F(Hud, EachSwitchOnOpensAFreshHandleAndNoneIsLeftOpen) {
  startGame(false);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(infofrm->onoff(1091), trOn);
    EXPECT_EQ(sim_->openHandles(), 1u);
    EXPECT_EQ(infofrm->onoff(1091), trOff);
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
  const Log l = log();
  // Three rounds: each switch-on opens twice and each switch-off once, 3 × 2 + 3 × 1 = 9; every
  // open is matched by a close.
  EXPECT_EQ(std::ranges::count(l, open()), 9);  // three switches on: two opens each; off: one
  EXPECT_EQ(std::ranges::count(l, close()), 9);
}

TEST_F(Hud, AfterTheGameIsGoneASwitchOnOpensTheNewGame) {
  startGame(false);
  const std::string firstClose = close();
  EXPECT_EQ(infofrm->onoff(1078), trOn);
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  ASSERT_EQ(sim_->openHandles(), 2u);
  // The overlay timer, finding no game, ends both overlays and releases both handles.
  sim_->stopGame();
  // This is the timer's work once it finds no game: both flags cleared, the timer stopped and both
  // kept handles released.
  endOverlays();
  EXPECT_FALSE(speedoOn || coordsOn);
  EXPECT_FALSE(mainfrm->Timer9.enabled());
  EXPECT_EQ(sim_->openHandles(), 0u);
  log();
  startGame(false);
  // The close entry names the process, so a differing entry shows the new game is a separate
  // process.
  ASSERT_NE(close(), firstClose);  // a process of its own
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  EXPECT_EQ(log(), (Log{open(), open(), close()}));
  EXPECT_EQ(sim_->openHandles(), 1u);
}

TEST_F(Hud, AGameRestartedUnderAnOverlayThatIsStillOnSwitchesOffAndThenOnAnew) {
  startGame(false);
  const std::string oldClose = close();
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  startGame(false);  // the old game went, a new one came, no overlay tick in between
  // A kept handle from the old game makes this switch report off and close that stale handle
  // instead of switching on.
  EXPECT_EQ(infofrm->onoff(1091), trOff);  // the stale handle is closed
  Log l = log();
  EXPECT_NE(std::ranges::find(l, oldClose), l.end());
  EXPECT_EQ(sim_->openHandles(), 0u);
  // A second switch then opens fresh handles in the new game.
  EXPECT_EQ(infofrm->onoff(1091), trOn);
  l = log();
  EXPECT_EQ(std::ranges::count(l, open()), 2);
  EXPECT_EQ(sim_->openHandles(), 1u);
}

TEST_F(Hud, TheProgramsEndClosesAKeptOverlayHandle) {
  startGame(false);
  EXPECT_EQ(infofrm->onoff(1078), trOn);
  ASSERT_EQ(sim_->openHandles(), 1u);
  // Called at the program's end; it releases a handle an overlay still keeps.
  closeKeptHandles();
  EXPECT_EQ(sim_->openHandles(), 0u);
}

}  // namespace
}  // namespace quarnel
