// The player's hand on a thread of its own, for a test whose program's thread waits in a box's
// loop meanwhile: runs `play` at once; the object's end waits for it (a minute at most).
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <utility>

namespace wintest {

class PlayerThread {
 public:
  explicit PlayerThread(std::function<void()> play) : play_(std::move(play)) {
    thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
  }
  ~PlayerThread() {
    if (!thread_) return;
    WaitForSingleObject(thread_, 60000);
    CloseHandle(thread_);
  }
  PlayerThread(const PlayerThread&) = delete;
  PlayerThread& operator=(const PlayerThread&) = delete;
  bool done() const { return done_; }

 private:
  static DWORD WINAPI run(void* param) {
    auto& self = *static_cast<PlayerThread*>(param);
    self.play_();
    self.done_ = true;
    return 0;
  }
  std::function<void()> play_;
  HANDLE thread_ = nullptr;
  std::atomic<bool> done_{false};
};

}  // namespace wintest
