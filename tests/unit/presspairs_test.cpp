// A press may leave something for a later timer or press: the cheat code the typing wait
// types, the carried entity, the marked ones. Each row that leaves such a thing, then each row
// (or the program's end) that could act on it while the later press's own fields hold no
// number or the object is gone, in both versions: nothing of the first press is typed,
// written or shown by the later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatcher/carry.h"
#include "dispatcher/rows/cheatcoderows.h"
#include "move_fixture.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

class PressPairs : public MoveTest {
 protected:
  // What a later act did: the game's writes (a failed one too) and the keys typed, without the
  // help box's own writes; and the message, apart.
  struct Acted {
    Log lines;
    std::string message;
  };
  Acted acted(const Log& lines) const {
    Acted a;
    const std::string text = "write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " ";
    for (const std::string& line : lines) {
      if (line.starts_with(text)) {
        a.message = line.substr(text.size());
        continue;
      }
      const bool helpBox =
          line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxState))) ||
          line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxLast)));
      if (helpBox) continue;
      if (line.starts_with("write") || line.starts_with("keystroke") || line.starts_with("msg "))
        a.lines.push_back(line);
    }
    return a;
  }
  // The row pressed and its key released, and time for the typing wait to type.
  Acted pressed(int slot) {
    log();
    press(slot);
    wait(3000);
    return acted(log());
  }

  // The three models of "... is Everywhere" with numbers in them.
  static void modelsTyped() {
    for (ui::SpinEdit* spin : models()) spin->userSetText("100");
  }
  static std::vector<ui::SpinEdit*> models() {
    return {infofrm->charSpin1, infofrm->charSpin2, infofrm->charSpin3};
  }

  // The address a write line names; 0 for another line.
  static Addr writtenAt(const std::string& line) {
    if (!line.starts_with("write")) return 0;
    return static_cast<Addr>(std::stoul(line.substr(line.find(' ') + 1, 10), nullptr, 16));
  }
};

// Every row that types a code (the code rows, "... is Everywhere" with its models, the weapon
// sets, which type at once), then "... is Everywhere" with one of its models emptied: it types
// nothing, writes nothing and says nothing. The report's cases are among them: "Commit
// Suicide" (81, SZCMAWO) and "Health, Armor, $250000" (HESOYAM) before it.
TEST_F(PressPairs, ACodeRowWithoutACodeTypesNothingOfAnEarlierPress) {
  std::vector<int> first;
  for (const CodeRow& row : codeRowTable()) first.push_back(row.slot);
  for (int slot : {82, 1, 2, 3}) first.push_back(slot);
  for (const bool v101 : {false, true}) {
    for (const int slot : first) {
      for (std::size_t emptied = 0; emptied < models().size(); ++emptied) {
        SCOPED_TRACE(testing::Message() << "row " << slot << ", model " << emptied + 1
                                        << " emptied" << (v101 ? ", 1.01" : ", 1.0"));
        startGame(v101);
        modelsTyped();
        const Acted before = pressed(slot);
        ASSERT_FALSE(before.lines.empty()) << "the first press typed nothing";
        models()[emptied]->userSetText("");
        const Acted later = pressed(82);
        EXPECT_EQ(later.lines, Log{});
        EXPECT_EQ(later.message, "");
        // And once the field holds a number again, the row types its own code once.
        models()[emptied]->userSetText("100");
        const Acted again = pressed(82);
        EXPECT_EQ(std::ranges::count_if(again.lines,
                                        [](const std::string& l) {
                                          return l.starts_with("keystroke down");
                                        }),
                  14) << "BLUESUEDESHOES, once";
      }
    }
  }
}

// "... is Everywhere" whose model cannot be written (each of the three in turn, the game's page
// taken away there): no model after it is written, and the code is not typed, since the game
// would give its own models; once the page is back the row types its code once.
TEST_F(PressPairs, ACodeRowWhoseWriteFailedTypesNothing) {
  for (const bool v101 : {false, true}) {
    for (std::size_t refused = 0; refused < models().size(); ++refused) {
      SCOPED_TRACE(testing::Message() << "model " << refused + 1 << (v101 ? ", 1.01" : ", 1.0"));
      startGame(v101);
      modelsTyped();
      const Addr site = gameAddrs.at(fixed::suedeShoesModelSites[refused]);
      {
        WritesFailIn failing(*sim_, site, site + 4);
        const Acted a = pressed(82);
        for (const std::string& line : a.lines) {
          EXPECT_FALSE(line.starts_with("keystroke") || line.starts_with("msg ")) << line;
          EXPECT_LT(writtenAt(line), site) << line;
        }
      }
      const Acted again = pressed(82);
      EXPECT_EQ(std::ranges::count_if(again.lines,
                                      [](const std::string& l) {
                                        return l.starts_with("keystroke down");
                                      }),
                14) << "BLUESUEDESHOES, once";
    }
  }
}

// The carried entity (a human aimed at, a car touched, a marked human taken) gone from its
// slot before the tick that would have seen it: another entity there, or its matrix 0. Throw,
// Take/Release and the program's end write nothing into that slot.
TEST_F(PressPairs, ACarriedEntityGoneGetsNothingFromTheNextPressOrTheEnd) {
  enum class Take { aimed, touched, marked };
  enum class Gone { replaced, matrixZero };
  struct Later {
    const char* what;
    int slot;  // 0: the program's end
  };
  const Later laters[] = {{"Throw", 253}, {"Take/Release", 250}, {"the program's end", 0}};
  for (const bool v101 : {false, true}) {
    for (const Take take : {Take::aimed, Take::touched, Take::marked}) {
      for (const Gone gone : {Gone::replaced, Gone::matrixZero}) {
        for (const Later& later : laters) {
          SCOPED_TRACE(testing::Message() << "take " << static_cast<int>(take) << ", gone "
                                          << static_cast<int>(gone) << ", " << later.what
                                          << (v101 ? ", 1.01" : ", 1.0"));
          startGame(v101);
          const Addr thing = take == Take::touched ? car() : human();
          if (take == Take::touched) {
            touch(thing);
            press(250);
          } else {
            aim(thing);
            if (take == Take::marked) {
              press(256);
              aim(0);
              press(257);
            } else {
              press(250);
            }
          }
          ASSERT_TRUE(holding);
          aim(0);
          touch(0);
          mainfrm->Timer10.setEnabled(false);  // the press comes before the tick that would see
          poke(thing + entity::matrix.offset, gone == Gone::replaced ? thing + 0x900 : Addr{0});
          poke(thing + entity::attachedTo.offset, Addr{0x1234});
          log();
          if (later.slot)
            press(later.slot);
          else
            LetGoCarriedAtExit();
          for (const std::string& line : log()) {
            const Addr at = writtenAt(line);
            EXPECT_FALSE(at >= thing && at < thing + 0x800) << line;
          }
          EXPECT_EQ(peek<Addr>(thing + entity::attachedTo.offset), 0x1234u);
          EXPECT_FALSE(holding);
          EXPECT_FALSE(manipProc);
          EXPECT_EQ(bytesAt(gameAddrs.carryCodeAddr, 10), code(origcode::carry));
        }
      }
    }
  }
}

// The vehicle kept at full health (row 77) and the way back from the tuning garage (row 317,
// "Move on a Former Place" ticked) are what the continuous effects act on later: with the car
// gone (another car in its slot, or its matrix 0), the effects write nothing into its slot;
// with the player's vehicle pointer into memory the game has not mapped, nothing through it.
TEST_F(PressPairs, AKeptCarOrAWayBackGoneGetsNothingFromTheEffects) {
  enum class Gone { replaced, unmapped, matrixZero };
  infofrm->trtelCheck->setChecked(true);
  for (const bool v101 : {false, true}) {
    for (const int slot : {77, 317}) {
      for (const Gone gone : {Gone::replaced, Gone::unmapped, Gone::matrixZero}) {
        SCOPED_TRACE(testing::Message() << "row " << slot << ", gone " << static_cast<int>(gone)
                                        << (v101 ? ", 1.01" : ", 1.0"));
        startGame(v101);
        drive(kCar);
        const Acted first = pressed(slot);
        ASSERT_FALSE(first.message.empty()) << "the first press did nothing";
        switch (gone) {
          case Gone::replaced: poke(kCar + entity::matrix.offset, Addr{kCar + 0x900}); break;
          case Gone::unmapped: poke(gameAddrs.playerVehAddr, Addr{0x7F000000}); break;
          case Gone::matrixZero: poke(kCar + entity::matrix.offset, Addr{0}); break;
        }
        if (gone == Gone::replaced) drive(0);
        log();
        for (int tick = 0; tick < 40; ++tick) ContinuousEffectsTick(*mainfrm);
        for (const std::string& line : log()) {
          EXPECT_FALSE(line.starts_with("write-failed")) << line;
          // The car itself is still there when only the player's pointer went bad.
          if (gone == Gone::unmapped) continue;
          const Addr at = writtenAt(line);
          EXPECT_FALSE(at >= kCar && at < kCar + 0x800) << line;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quarnel::test
