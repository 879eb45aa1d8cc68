// A 32-bit address space in the Unicorn emulator laid out like the game's where it matters:
// tests write the trainer's hook and routine at their game addresses together with the game
// data they touch, set the registers the game would have at the hook and run from there
// until the code comes back to a game address. Only pages that a test wrote are mapped, so
// code that touches anything else faults and fails the test.
#pragma once

#include <unicorn/unicorn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <span>
#include <vector>

namespace quarnel {

class EmulatedGame {
 public:
  using Addr = std::uint32_t;

  // A write of the code under test (the stack's excluded).
  struct Store {
    Addr at = 0;
    int size = 0;
    std::uint32_t value = 0;
    auto operator<=>(const Store&) const = default;
  };

  // The game's stack, its heap for test entities and a caller to return to: away from
  // every game address the code uses.
  static constexpr Addr kStackBase = 0x01000000, kStackSize = 0x10000;
  static constexpr Addr kHeapBase = 0x02000000;
  static constexpr Addr kCaller = 0x00401000;

  EmulatedGame() {
    if (uc_open(UC_ARCH_X86, UC_MODE_32, &uc_) != UC_ERR_OK) {
      ADD_FAILURE() << "the emulator does not open";
      return;
    }
    map(kStackBase, kStackSize);
    write(kCaller, std::array<std::uint8_t, 1>{0xCC});
    // Runs end at any of several addresses (translation stops there, never reading beyond).
    uc_ctl_exits_enable(uc_);
    uc_hook hook;
    uc_hook_add(uc_, &hook, UC_HOOK_MEM_WRITE, reinterpret_cast<void*>(&onWrite), this, 1, 0);
  }
  ~EmulatedGame() {
    if (uc_) uc_close(uc_);
  }
  EmulatedGame(const EmulatedGame&) = delete;
  EmulatedGame& operator=(const EmulatedGame&) = delete;

  void write(Addr at, std::span<const std::uint8_t> bytes) {
    map(at, static_cast<Addr>(bytes.size()));
    uc_mem_write(uc_, at, bytes.data(), bytes.size());
  }
  template <class T>
  void put(Addr at, T value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    write(at, bytes);
  }
  template <class T>
  T get(Addr at) {
    T value{};
    if (uc_mem_read(uc_, at, &value, sizeof(T)) != UC_ERR_OK)
      ADD_FAILURE() << "nothing mapped at 0x" << std::hex << at;
    return value;
  }

  // Fresh zeroed memory for a game object.
  Addr alloc(Addr size) {
    const Addr at = heap_;
    heap_ += (size + 0xFFF) & ~0xFFFu;
    map(at, size);
    return at;
  }

  void setReg(int reg, std::uint32_t value) { uc_reg_write(uc_, reg, &value); }
  std::uint32_t reg(int reg) {
    std::uint32_t value = 0;
    uc_reg_read(uc_, reg, &value);
    return value;
  }

  // Runs from `start` until the next instruction would be at one of `stops` and returns that
  // address; on a fault, or after too many instructions, the test fails and it returns 0.
  Addr run(Addr start, std::vector<Addr> stops) {
    std::vector<std::uint64_t> exits(stops.begin(), stops.end());
    uc_ctl_set_exits(uc_, exits.data(), exits.size());
    stores_.clear();
    const uc_err err = uc_emu_start(uc_, start, 0, 0, kMaxInstructions);
    const Addr eip = reg(UC_X86_REG_EIP);
    if (err != UC_ERR_OK) {
      ADD_FAILURE() << "fault at eip 0x" << std::hex << eip << ": " << uc_strerror(err);
      return 0;
    }
    if (std::ranges::find(stops, eip) == stops.end()) {
      ADD_FAILURE() << "still running at eip 0x" << std::hex << eip;
      return 0;
    }
    return eip;
  }

  // The writes of the last run, by address.
  std::vector<Store> stores() const {
    std::vector<Store> sorted = stores_;
    std::ranges::sort(sorted);
    return sorted;
  }

 private:
  static constexpr std::size_t kMaxInstructions = 10000;

  void map(Addr at, Addr size) {
    for (Addr page = at & ~0xFFFu; page < at + size; page += 0x1000) {
      if (pages_.insert(page).second) uc_mem_map(uc_, page, 0x1000, UC_PROT_ALL);
    }
  }

  static void onWrite(uc_engine*, uc_mem_type, std::uint64_t address, int size,
                      std::int64_t value, void* self) {
    auto* game = static_cast<EmulatedGame*>(self);
    if (address >= kStackBase && address < kStackBase + kStackSize) return;
    game->stores_.push_back({static_cast<Addr>(address), size, static_cast<std::uint32_t>(value)});
  }

  uc_engine* uc_ = nullptr;
  std::set<Addr> pages_;
  Addr heap_ = kHeapBase;
  std::vector<Store> stores_;
};

inline void PrintTo(const EmulatedGame::Store& s, std::ostream* os) {
  *os << "{0x" << std::hex << s.at << ", " << std::dec << s.size << " bytes, 0x" << std::hex
      << s.value << "}";
}

}  // namespace quarnel
