// The rows that attach the player: on and off the last touched entity, onto the marked one,
// the mark, the offset stepped along the target's own axes, the fixed camera, and the offset
// saved to and loaded from the settings file.
#include <algorithm>
#include <string>

#include "dispatcher/attach.h"
#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

void attachOrDetach(RowCall& call) { AttachToEntity(call.main, false, false, false); }
void attachToMarked(RowCall& call) { AttachToEntity(call.main, true, false, false); }

void mark(RowCall& call) {
  EnableDebugPrivilege(true);
  std::string text;
  {
    GameHandle game = openGame();
    const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
    const Addr touched = game.read(ped + entity::lastTouched);
    const std::uint16_t model = touched ? game.read(touched + entity::model) : 0;
    if (isVehicleModel(model) || isHumanModel(model)) {
      attachMark = touched;
      attachMarkSig = game.read(touched + entity::matrix);
      text = isVehicleModel(model) ? "Vehicle is Marked" : "Human is Marked";
    }
  }
  if (!text.empty()) call.main.ShowText(text);
}

// The offset's steps: forward and back along Y, left and right along X, down and up along Z.
struct StepRow {
  std::uint16_t slot;
  std::uint8_t axis;
  bool increase;
};
constexpr StepRow kStepRows[] = {
    {268, 1, true}, {269, 1, false}, {270, 0, false},
    {271, 0, true}, {272, 2, false}, {273, 2, true},
};

void stepOffset(RowCall& call) {
  const StepRow& row = *std::ranges::find(kStepRows, call.row.slot, &StepRow::slot);
  SetAttachOffset(row.axis, row.increase, 0, 0, 0);
}

void fixCamera(RowCall& call) { ToggleFixedCamera(call.main); }

bool attachedNow() {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  return playerAttached(game);
}

void saveOffsets(RowCall& call) {
  Vec3 offset{0, 0, 0};
  bool read = false;
  if (attachedNow()) {
    GameHandle game = openGame();
    read = attachOfsAddr && game.readInto(attachOfsAddr, offset);
  }
  if (!read) {
    call.main.ShowText("Not Attached");
    return;
  }
  if (!settingsWritable()) return;
  {
    ui::IniFile ini(settingsFile);
    writeAttachOffsets(ini, offset);
    ini.updateFile();
  }
  call.main.ShowText("Save Offsets");
}

void loadOffsets(RowCall& call) {
  if (!attachedNow()) {
    call.main.ShowText("Not Attached");
    return;
  }
  switch (LoadAttachOffsets()) {
    case SavedOffsets::applied: call.main.ShowText("Load Offsets"); break;
    case SavedOffsets::missing: call.main.ShowText("No Saved Offsets"); break;
    case SavedOffsets::invalid: call.main.ShowText(kInvalidOffsetsText); break;
  }
}

constexpr RowActionEntry kActions[] = {
    {267, attachOrDetach}, {276, attachToMarked}, {275, mark},        {268, stepOffset},
    {269, stepOffset},     {270, stepOffset},     {271, stepOffset},  {272, stepOffset},
    {273, stepOffset},     {274, fixCamera},      {376, saveOffsets}, {377, loadOffsets},
};

}  // namespace

QUARNEL_ROW_TABLE(attachrows, kActions);

}  // namespace quarnel
