// Encoders for the few x86 instructions the trainer computes itself: a jump or a call from a
// site to a target known only from the addresses in use, and NOP filling. All are constexpr
// but branchPadded. The routines and blocks the trainer writes into the game are assembler
// sources (src/game/x86), not built here.
//
//   constexpr auto hook = jmpPadded<6>(site, target);  // E9 rel32 90
//   constexpr auto code = concat(nops<1>(), jmpRel32(site + 1, target));
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/gamefield.h"

namespace quarnel {

template <std::size_t N>
using Code = std::array<std::uint8_t, N>;

inline constexpr std::uint8_t kNop = 0x90;
inline constexpr std::uint8_t kJmpRel32 = 0xE9;
inline constexpr std::uint8_t kCallRel32 = 0xE8;
inline constexpr std::size_t kBranchSize = 5;

enum class Branch : std::uint8_t { jmp, call };

// A 32-bit value in memory order (little-endian).
constexpr Code<4> le32(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// A 5-byte branch that stands at `site` and goes to `target`: the displacement counts from
// the end of the instruction and wraps modulo 2^32, so backward branches come out negative.
constexpr Code<5> branchRel32(Branch kind, Addr site, Addr target) {
  const Code<4> rel = le32(target - (site + static_cast<Addr>(kBranchSize)));
  return {kind == Branch::jmp ? kJmpRel32 : kCallRel32, rel[0], rel[1], rel[2], rel[3]};
}
constexpr Code<5> jmpRel32(Addr site, Addr target) {
  return branchRel32(Branch::jmp, site, target);
}
constexpr Code<5> callRel32(Addr site, Addr target) {
  return branchRel32(Branch::call, site, target);
}

template <std::size_t N>
constexpr Code<N> nops() {
  Code<N> code{};
  code.fill(kNop);
  return code;
}

// The parts one after the other.
template <std::size_t... N>
constexpr Code<(N + ...)> concat(const Code<N>&... parts) {
  Code<(N + ...)> out{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + at), at += N), ...);
  return out;
}

// A branch at `site` followed by NOPs up to N bytes: the usual hook over an instruction of N.
template <std::size_t N>
constexpr Code<N> jmpPadded(Addr site, Addr target) {
  static_assert(N >= kBranchSize);
  return concat(jmpRel32(site, target), nops<N - kBranchSize>());
}
template <std::size_t N>
constexpr Code<N> callPadded(Addr site, Addr target) {
  static_assert(N >= kBranchSize);
  return concat(callRel32(site, target), nops<N - kBranchSize>());
}

// The same for a length known only at run time; empty when the length cannot hold the branch.
std::vector<std::uint8_t> branchPadded(Branch kind, Addr site, Addr target, std::size_t length);

}  // namespace quarnel
