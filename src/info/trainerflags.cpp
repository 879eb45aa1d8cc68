/*
 * Holds the trainer's shared switches and overlay handles; ending an overlay clears its switch,
 * stops the overlay timer once neither overlay is on, then closes its kept handle.
 */
#include "info/trainerflags.h"

#include "main/main.h"

namespace quarnel {

TrainerFlagsUnit trainerFlagsUnit;

namespace {

// References into the shared state, so ending an overlay changes the real switch and handle, not
// copies.
struct OverlayState {
  bool& on;
  GameHandle& handle;
};

OverlayState stateOf(Overlay overlay) {
  if (overlay == Overlay::speedometer) return {speedoOn, speedoProc};
  return {coordsOn, coordsProc};
}

// The overlay timer runs while either overlay is on.
void stopTimerWhenBothOff() {
  if (!speedoOn && !coordsOn && mainfrm) mainfrm->Timer9.setEnabled(false);
}

}  // namespace

void endOverlay(Overlay overlay) {
  OverlayState state = stateOf(overlay);
  // Cleared before the timer check, so that check sees this overlay as off.
  state.on = false;
  stopTimerWhenBothOff();
  state.handle.close();
}

void endOverlays() {
  endOverlay(Overlay::speedometer);
  endOverlay(Overlay::coordinates);
}

}  // namespace quarnel
