// The simulated input devices (DirectInput's keyboard and mouse, as the scenario holds their
// keys and buttons) and key synthesis, whose messages and strokes are logged.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "platform/sim/events.h"

namespace sim {

class SimInput : public plat::Input, public plat::Keys {
 public:
  explicit SimInput(EventLog& events) : events_(events) {}

  // --- Scenario controls ---------------------------------------------------------------
  void setKey(std::uint8_t diCode, bool down);
  void setMouseButton(int button, bool down);
  // The movement the next mouse read reports grows by this much; false (nothing changes)
  // when it would pass the range of the device's 32-bit counters.
  bool moveMouse(std::int32_t dx, std::int32_t dy, std::int32_t dz);
  void failInputCreation() { inputFails_ = true; }
  void loseInputOnce() { loseInput_ = true; }

  // --- plat::Input --------------------------------------------------------------------------
  bool init(plat::WindowId owner) override;
  bool keyboardCreated() const override { return inputCreated_; }
  std::int32_t readKeyboard(std::uint8_t (&state)[256]) override;
  std::int32_t acquireKeyboard() override;
  std::int32_t readMouse(plat::MouseState& state) override;
  std::int32_t acquireMouse() override;
  void release() override;

  // --- plat::Keys ---------------------------------------------------------------------------
  std::intptr_t sendMessage(plat::KeystrokeKey key, plat::WindowId window, std::uint32_t message,
                            std::uintptr_t wParam, std::intptr_t lParam) override;
  void keybdEvent(plat::KeystrokeKey key, std::uint8_t vk, std::uint8_t scan,
                  std::uint32_t flags) override;
  std::uint32_t oemKeyScan(std::uint16_t ch) override;
  bool isKeyDown(int vk) override;

 private:
  EventLog& events_;
  bool inputFails_ = false, inputCreated_ = false, loseInput_ = false;
  std::uint8_t keys_[256] = {};
  plat::MouseState mouse_;
};

}  // namespace sim
