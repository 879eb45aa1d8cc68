// The "Spawn Vehicles" rows: the nineteen rows that spawn the vehicle named in their own combo
// box, and "Previous Vehicle" / "Next Vehicle", which step the last combo through its list,
// show the name in the game and, with "Automatically to Spawn the Selected Vehicle", spawn it.
#include <cctype>
#include <string>

#include "dispatcher/chain.h"
#include "dispatcher/vehicles/spawn.h"
#include "info/info.h"
#include "main/carnames.h"
#include "main/main.h"

namespace quarnel {

namespace {

// The stepping rows work on the combo of the last spawn row.
constexpr std::uint16_t kLastSpawnSlot = 53;
constexpr std::uint16_t kPreviousSlot = 54, kNextSlot = 55;

void spawn(RowCall& call, std::uint16_t model) {
  if (SpawnCar(model) == SpawnResult::foreignCode) call.main.ShowText(std::string(kSpawnRefusedText));
}

// A spawn row: the model its combo names; a text that names none does nothing.
void spawnRow(RowCall& call) {
  const std::uint16_t model = CarToInt(infofrm->row(call.row.slot).combo().text());
  if (model != kUnknownCar) spawn(call, model);
}

// The name as the game shows it: its first letter in upper case.
std::string shownName(std::string name) {
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// The list wraps round at both ends; a typed text that is no item steps to the first or the
// last item.
void step(RowCall& call, bool next) {
  ui::ComboBox& box = infofrm->row(kLastSpawnSlot).combo();
  const int last = box.itemCount() - 1;
  const int i = box.itemIndex();
  if (next)
    box.setItemIndex(i >= 0 && i < last ? i + 1 : 0);
  else
    box.setItemIndex(i > 0 ? i - 1 : last);
  const std::uint16_t model = CarToInt(box.text());
  if (model == kUnknownCar) return;
  call.main.ShowText(shownName(box.text()));
  if (infofrm->autospawnCheck->checked()) spawn(call, model);
}

void previousVehicle(RowCall& call) { step(call, false); }
void nextVehicle(RowCall& call) { step(call, true); }

constexpr RowActionEntry kActions[] = {
    {34, spawnRow}, {35, spawnRow}, {36, spawnRow}, {37, spawnRow}, {38, spawnRow},
    {39, spawnRow}, {40, spawnRow}, {41, spawnRow}, {42, spawnRow}, {43, spawnRow},
    {44, spawnRow}, {46, spawnRow}, {47, spawnRow}, {48, spawnRow}, {49, spawnRow},
    {50, spawnRow}, {51, spawnRow}, {52, spawnRow}, {53, spawnRow},
    {kPreviousSlot, previousVehicle}, {kNextSlot, nextVehicle},
};

}  // namespace

QUARNEL_ROW_TABLE(spawnrows, kActions);

}  // namespace quarnel
