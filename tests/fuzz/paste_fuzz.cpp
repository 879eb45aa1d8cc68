// libFuzzer target: the teleporter's Paste over any clipboard text, in the running program
// with the game running. The first input byte chooses the user's decimal separator (bit 0),
// code page (bits 1-2), whether the player drives the car (bit 3) and the game (bits 4-7,
// fuzz::gameOf: 1.0, 1.01 or the multiplayer mod); the rest is the clipboard's text (as the
// system hands it over: up to a zero, well-formed).
// Pasted into the point fields, the fields are applied to the game (the teleport), added to the
// list as a point and the list saved; then copied and pasted again. Then:
// - nothing crashes, and the sanitizers see nothing;
// - the fields hold what the text's own lines say, split here by the target itself: with
//   exactly six lines (CR, LF or CR LF end one; a last line end adds none) each non-empty line
//   of the first five in the name, X, Y, Z and angle field, a non-empty sixth as an integer
//   held to the interior field's range (a sixth that is no integer ends the paste with the
//   error about an integer, the interior left as it was); with any other count nothing
//   changes;
// - the teleport moves the player (or his car) to a finite place only, turns him or it by
//   finite values only, and gives him an interior of the field's range; a teleport that does
//   not happen leaves every place and heading as it was;
// - the teleport happens exactly when the X, Y and Z fields hold text, the four number fields
//   hold only digits, signs and separators, and the texts are numbers a Single holds (either
//   separator) none of which is -1; then the player (or his car) stands at that place, a
//   little higher, in the field's interior, and on foot turned to the angle (none when it is
//   empty or "-1");
// - a point added holds finite numbers and an interior of the field's range, and the saved
//   list reads back as the same point;
// - the fields copied and pasted again come back as they were.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"
#include "tools/teleporter/telnode.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/teltree.h"
#include "ui/codepage.h"

namespace {

using fuzz::check;
using namespace quarnel;

constexpr int kMaxInterior = 999999999;

// Every float the teleport may write: the two matrices, the car's copies of its place, the
// ped's headings, the camera's heading, the fly code's height; and both interiors.
struct Placed {
  std::vector<float> floats;
  std::int32_t pedInterior = 0, carInterior = 0;
  bool operator==(const Placed&) const = default;
};

Placed placedOf(sim::SimPlatform& sim) {
  auto& memory = *sim.game()->memory;
  Placed p;
  const auto floats = [&](Addr at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      float f = 0;
      memory.read(at + 4 * static_cast<Addr>(i), &f, sizeof f);
      p.floats.push_back(f);
    }
  };
  floats(plat::kSeedPedMatrix, 16);
  floats(plat::kSeedVehicleMatrix, 16);
  for (const Field<Vec3> copy : vehicle::posCopies) floats(plat::kSeedVehicle + copy.offset, 3);
  for (const Field<Vec3> copy : vehicle::bikePosCopies) floats(plat::kSeedVehicle + copy.offset, 3);
  floats(plat::kSeedVehicle + vehicle::moveSpeed.offset, 3);
  floats(plat::kSeedPed + ped::heading.offset, 2);
  floats(gameAddrs.camHeadingAddr, 1);
  floats(gameAddrs.flyZAddr, 1);
  memory.read(plat::kSeedPed + entity::interior.offset, &p.pedInterior, 4);
  memory.read(plat::kSeedVehicle + entity::interior.offset, &p.carInterior, 4);
  return p;
}

bool finite(const Placed& p) {
  for (float f : p.floats)
    if (!std::isfinite(f)) return false;
  return true;
}

// The clipboard's text in lines as Paste splits it.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool interiorOfTheField(std::int32_t interior) { return interior >= 0 && interior <= kMaxInterior; }

struct Fields {
  std::string name, x, y, z, angle;
  int interior = 0;
  bool operator==(const Fields&) const = default;
};

// The fields after pasting `text` over `before`; `whole`: the paste ends without an error.
Fields pastedOver(const Fields& before, std::string_view text, bool& whole) {
  Fields f = before;
  whole = true;
  const std::vector<std::string> lines = linesOf(text);
  if (lines.size() != 6) return f;
  std::string* fields[] = {&f.name, &f.x, &f.y, &f.z, &f.angle};
  for (std::size_t i = 0; i < 5; ++i)
    if (!lines[i].empty()) *fields[i] = lines[i];
  if (lines[5].empty()) return f;
  const std::optional<std::int32_t> interior = fuzz::intOf(lines[5]);
  whole = interior.has_value();
  if (interior) f.interior = std::clamp(*interior, 0, kMaxInterior);
  return f;
}

// Where Apply puts the player with the fields `f`: nowhere when a coordinate is empty or a
// field holds a character that is no digit, sign or separator.
std::optional<fuzz::Landing> applied(const Fields& f, char separator) {
  if (f.x.empty() || f.y.empty() || f.z.empty()) return std::nullopt;
  for (const std::string* text : {&f.x, &f.y, &f.z, &f.angle})
    if (text->find_first_not_of("0123456789-,.") != std::string::npos) return std::nullopt;
  return fuzz::landingOf(f.x, f.y, f.z, f.angle.empty() ? "0" : f.angle, f.interior, separator);
}

Fields fieldsOf(const Ttelfrm& tel) {
  return {tel.nameed.text(), tel.xed.text(), tel.yed.text(), tel.zed.text(), tel.anged.text(),
          tel.intSpin.value()};
}

void clearFields(Ttelfrm& tel) {
  for (ui::Edit* field : {&tel.nameed, &tel.xed, &tel.yed, &tel.zed, &tel.anged}) field->setText("");
  tel.intSpin.setValue(0);
}

// Paste as the player clicks it, the button enabled as the window's activation leaves it.
// False when the library's error ended it.
bool paste(sim::SimPlatform& sim, Ttelfrm& tel) {
  tel.UpdateButtons();
  fuzz::forgetEvents(sim);
  tel.pastebtn.userClick();
  for (const std::string& line : sim.log)
    if (line.rfind("msgbox ", 0) == 0) {
      check(line.find(" is not a valid integer value") != std::string::npos);
      return false;
    }
  return true;
}

// The clipboard's text as the system hands it over: up to its first zero, converted from the
// clipboard's UTF-16, so well-formed UTF-8 whatever the bytes.
std::string clipboardText(std::string_view bytes) {
  return ui::utf16leToUtf8(ui::utf8ToUtf16le(bytes.substr(0, bytes.find('\0'))));
}

std::vector<TTelNodeData> pointsOf(const std::vector<TelItem>& items) {
  std::vector<TTelNodeData> points;
  for (const TelItem& item : items) {
    if (!item.data.IsCategory) points.push_back(item.data);
    for (const TTelNodeData& p : pointsOf(item.children)) points.push_back(p);
  }
  return points;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"\r\n", "\n", "\r", "-", ",", ".", "0", "360", "-1",
                                   "1e39", "999999999", "2495.5", "-1687,25"};
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::SimPlatform& sim = fuzz::startInput(data[0], fuzz::gameOf(data[0] >> 4));
  fuzz::placePlayer(sim, (data[0] & 8) != 0);
  Ttelfrm& tel = *telfrm;
  teleporterUnit.reset();
  tel.Timer1.setEnabled(false);
  tel.Tree.clear();
  clearFields(tel);
  telFileName = plat::files().programDirectory() + "pasted.gtf2";

  sim.clipboard = clipboardText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const Fields before = fieldsOf(tel);
  const bool whole = paste(sim, tel);
  const Fields pasted = fieldsOf(tel);
  bool expectWhole = true;
  check(pasted == pastedOver(before, sim.clipboard, expectWhole) && whole == expectWhole);
  check(interiorOfTheField(pasted.interior));
  if (!tel.pastebtn.enabled()) check(pasted == before);

  // The teleport: either it writes into the game or it leaves everything as it was.
  const Placed start = placedOf(sim);
  GameHandle game = openGame();
  const fuzz::Stand stood = fuzz::standOf(game);
  tel.UpdateButtons();
  fuzz::forgetEvents(sim);
  tel.applybtn.userClick();
  bool wrote = false;
  for (const std::string& line : sim.log) wrote = wrote || line.rfind("write ", 0) == 0;
  const Placed placed = placedOf(sim);
  check(finite(placed));
  if (!wrote) check(placed == start);
  else check(placed.pedInterior == tel.intSpin.valueInRange() && interiorOfTheField(placed.carInterior));
  check(fuzz::landed(game, applied(pasted, (data[0] & 1) ? ',' : '.'), stood, (data[0] & 8) != 0));

  // The point added and the list saved.
  clearFields(tel);
  check(paste(sim, tel) == whole);
  tel.UpdateButtons();
  tel.addbtn.userClick();
  const std::vector<TelItem> list = treeItems(tel.Tree);
  const std::vector<TTelNodeData> points = pointsOf(list);
  check(points.size() <= 1);
  if (!points.empty()) {
    const TTelNodeData& p = points.front();
    check(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z) && std::isfinite(p.Angle));
    check(interiorOfTheField(p.Interior));
    tel.UpdateButtons();
    tel.savebtn.userClick();
    const std::vector<TTelNodeData> back = pointsOf(readCoordinateFile(telFileName, false));
    check(back.size() == 1);
    check(back[0].Name == p.Name && back[0].X == p.X && back[0].Y == p.Y && back[0].Z == p.Z &&
          back[0].Angle == p.Angle && back[0].Interior == p.Interior);
  }

  // Copied and pasted again.
  clearFields(tel);
  paste(sim, tel);
  const Fields shown = fieldsOf(tel);
  tel.UpdateButtons();
  tel.copybtn.userClick();
  clearFields(tel);
  if (!shown.x.empty() && !shown.y.empty() && !shown.z.empty()) {
    check(paste(sim, tel));
    check(fieldsOf(tel) == shown);
  }
  fuzz::forgetEvents(sim);
  return 0;
}
