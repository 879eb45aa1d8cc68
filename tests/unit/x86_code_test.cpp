// The assembled game code blocks against the facts fixed for them: the routines of the hook
// and factor toggles and the camera blocks byte for byte, each block at its table row's
// address, and the code cave's hook, size, kill store and returns.
#include "x86/game_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameaddrs.h"
#include "game/gamelayout.h"

namespace quarnel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the span into a vector, so EXPECT_EQ can compare it with the hand-typed bytes and print
// both sides on a mismatch.
Bytes bytes(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

// One block to check. assembled and assembledAt come from the x86 library, while expected and
// writtenAt are typed into the tables below. Every test over these tables requires both the bytes
// and the addresses to agree.
struct Golden {
  const char* name;
  std::span<const std::uint8_t> assembled;
  std::uint32_t assembledAt, writtenAt;
  Bytes expected;
};

// Transcribed by hand; the jumps in them are not computed here.
const std::vector<Golden> kRoutines = {
    {"healthCodeA", x86::healthCodeA, x86::healthCodeAAt, 0x8E2F2F,
     {0x82, 0x3D, 0x2C, 0x2F, 0x8E, 0x00, 0x01, 0x75, 0x0A, 0xC7, 0x80, 0x40, 0x05, 0x00, 0x00,
      0x00, 0x00, 0x7A, 0x44, 0xD9, 0x80, 0x40, 0x05, 0x00, 0x00, 0xE9, 0x57, 0x63, 0xCA, 0xFF}},
    {"healthCodeB", x86::healthCodeB, x86::healthCodeBAt, 0x857730,
     {0x82, 0x3D, 0x2D, 0x77, 0x85, 0x00, 0x01, 0x75, 0x0A, 0xC7, 0x80, 0x40, 0x05, 0x00, 0x00,
      0x00, 0x00, 0x7A, 0x44, 0xD9, 0x80, 0x40, 0x05, 0x00, 0x00, 0xE9, 0x26, 0x23, 0xD3, 0xFF}},
    {"healthCodeC", x86::healthCodeC, x86::healthCodeCAt, 0x58929E,
     {0xE9, 0x8C, 0x9C, 0x35, 0x00, 0x90}},
    {"healthCodeD", x86::healthCodeD, x86::healthCodeDAt, 0x589A6E,
     {0xE9, 0xBD, 0xDC, 0x2C, 0x00, 0x90}},
    {"explodeCodeE", x86::explodeCodeE, x86::explodeCodeEAt, 0x857650,
     {0x39, 0x35, 0xFC, 0x18, 0xBA, 0x00, 0x0F, 0x85, 0x95, 0x0B, 0xE8, 0xFF, 0xE9, 0x06, 0x0A,
      0xE8, 0xFF}},
    {"explodeCodeC", x86::explodeCodeC, x86::explodeCodeCAt, 0x8576B0,
     {0x39, 0x35, 0x7C, 0x3F, 0xBA, 0x00, 0x0F, 0x85, 0x65, 0x13, 0xE8, 0xFF, 0xE9, 0xD6, 0x11,
      0xE8, 0xFF}},
    {"explodeCodeD", x86::explodeCodeD, x86::explodeCodeDAt, 0x6D8061,
     {0xE9, 0xEA, 0xF5, 0x17, 0x00, 0x90}},
    {"explodeCodeA", x86::explodeCodeA, x86::explodeCodeAAt, 0x6D8891,
     {0xE9, 0x1A, 0xEE, 0x17, 0x00, 0x90}},
    {"explodeCodeB", x86::explodeCodeB, x86::explodeCodeBAt, 0x6D8061,
     {0x0F, 0x85, 0x8A, 0x01, 0x00, 0x00}},
    {"oneHitCodeA", x86::oneHitCodeA, x86::oneHitCodeAAt, 0x8E2F6E,
     {0x66, 0x9C, 0x39, 0x35, 0xF0, 0xF5, 0xB6, 0x00, 0x75, 0x08, 0x89, 0x96, 0x40, 0x05, 0x00,
      0x00, 0xEB, 0x0A, 0xC7, 0x86, 0x40, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x66, 0x9D,
      0xE9, 0x94, 0x03, 0xBD, 0xFF}},
    {"oneHitCodeE", x86::oneHitCodeE, x86::oneHitCodeEAt, 0x8576D0,
     {0x66, 0x9C, 0x39, 0x35, 0x70, 0x1C, 0xB7, 0x00, 0x75, 0x08, 0x89, 0x96, 0x40, 0x05, 0x00,
      0x00, 0xEB, 0x0A, 0xC7, 0x86, 0x40, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x66, 0x9D,
      0xE9, 0xB2, 0xBC, 0xC5, 0xFF}},
    {"oneHitCodeB", x86::oneHitCodeB, x86::oneHitCodeBAt, 0x4B331F,
     {0xE9, 0x4A, 0xFC, 0x42, 0x00, 0x90}},
    {"oneHitCodeD", x86::oneHitCodeD, x86::oneHitCodeDAt, 0x4B339F,
     {0xE9, 0x2C, 0x43, 0x3A, 0x00, 0x90}},
    {"oneHitCodeC", x86::oneHitCodeC, x86::oneHitCodeCAt, 0x4B331F,
     {0x89, 0x96, 0x40, 0x05, 0x00, 0x00}},
    {"targetCodeA", x86::targetCodeA, x86::targetCodeAAt, 0x857670,
     {0x88, 0x82, 0x14, 0x87, 0xBA, 0x00, 0x3C, 0x29, 0x75, 0x1C, 0xA1, 0xB8, 0xF3, 0xB6, 0x00,
      0x8B, 0x40, 0x14, 0x51, 0x8B, 0x8A, 0xF8, 0x86, 0xBA, 0x00, 0x89, 0x48, 0x30, 0x8B, 0x8A,
      0xFC, 0x86, 0xBA, 0x00, 0x89, 0x48, 0x34, 0x59, 0xE9, 0x0F, 0xC7, 0xD2, 0xFF}},
    {"targetCodeD", x86::targetCodeD, x86::targetCodeDAt, 0x857777,
     {0x88, 0x82, 0x94, 0xAD, 0xBA, 0x00, 0x3C, 0x29, 0x75, 0x1C, 0xA1, 0x38, 0x1A, 0xB7, 0x00,
      0x8B, 0x40, 0x14, 0x51, 0x8B, 0x8A, 0x78, 0xAD, 0xBA, 0x00, 0x89, 0x48, 0x30, 0x8B, 0x8A,
      0x7C, 0xAD, 0xBA, 0x00, 0x89, 0x48, 0x34, 0x59, 0xE9, 0xF9, 0x1C, 0xC4, 0xFF}},
    {"targetCodeB", x86::targetCodeB, x86::targetCodeBAt, 0x583DA4,
     {0xE9, 0xC7, 0x38, 0x2D, 0x00, 0x90}},
    {"targetCodeE", x86::targetCodeE, x86::targetCodeEAt, 0x499495,
     {0xE9, 0xDD, 0xE2, 0x3B, 0x00, 0x90}},
    {"targetCodeC", x86::targetCodeC, x86::targetCodeCAt, 0x583DA4,
     {0x88, 0x82, 0x14, 0x87, 0xBA, 0x00}},
    {"targetCodeF", x86::targetCodeF, x86::targetCodeFAt, 0x499495,
     {0x88, 0x82, 0x94, 0xAD, 0xBA, 0x00}},
    {"jumpMul10", x86::jumpMul10, x86::jumpMul10At, 0x679C52, {0xD8, 0x0D, 0x05, 0xF9, 0x5D, 0x00}},
    {"jumpMul101", x86::jumpMul101, x86::jumpMul101At, 0x67A472,
     {0xD8, 0x0D, 0x76, 0xA8, 0x67, 0x00}},
    {"bikeJumpMul10", x86::bikeJumpMul10, x86::bikeJumpMul10At, 0x6C043F,
     {0xD8, 0x0D, 0x09, 0xF9, 0x5D, 0x00}},
    {"bikeJumpMul101", x86::bikeJumpMul101, x86::bikeJumpMul101At, 0x6C0C5F,
     {0xD8, 0x0D, 0x7A, 0xA8, 0x67, 0x00}},
    {"megaPunchPatch", x86::megaPunchPatch, x86::megaPunchPatchAt, 0x4B3E23,
     {0xD8, 0x0D, 0x68, 0x76, 0x85, 0x00}},
    // 1.01 reads its factor where it writes it, at 0x8E5420.
    {"megaPunchPatch101", x86::megaPunchPatch101, x86::megaPunchPatch101At, 0x4B3EA3,
     {0xD8, 0x0D, 0x20, 0x54, 0x8E, 0x00}},
};

// Each entry is checked by name through SCOPED_TRACE, so a block that was re-encoded or moved is
// reported by its own name.
TEST(X86Code, RoutinesAndHooksOfTheHookTogglesByteForByteAtTheirAddresses) {
  for (const Golden& g : kRoutines) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(bytes(g.assembled), g.expected);
    // The address has to match as well as the bytes, because a relative jump's displacement only
    // lands right from the address it was assembled for.
    EXPECT_EQ(g.assembledAt, g.writtenAt);
  }
}

// The camera cheats' jumps, blocks and stores, and the handling's operand; transcribed by hand.
const std::vector<Golden> kCameraAndOperands = {
    {"camDistCodeF", x86::camDistCodeF, x86::camDistCodeFAt, 0x528B3D,
     {0x90, 0xE9, 0xE9, 0xEA, 0x32, 0x00}},
    {"camDistCodeH", x86::camDistCodeH, x86::camDistCodeHAt, 0x85762C,
     {0xA1, 0x24, 0x76, 0x85, 0x00, 0x89, 0x86, 0xB8, 0x00, 0x00, 0x00, 0xE9, 0x07, 0x15, 0xCD,
      0xFF}},
    {"camDistCodeA", x86::camDistCodeA, x86::camDistCodeAAt, 0x528FDD,
     {0xE9, 0x5A, 0xE6, 0x32, 0x00, 0x90}},
    {"camDistCodeC", x86::camDistCodeC, x86::camDistCodeCAt, 0x85763C,
     {0xA1, 0x28, 0x76, 0x85, 0x00, 0x89, 0x86, 0xCC, 0x00, 0x00, 0x00, 0xE9, 0x97, 0x19, 0xCD,
      0xFF}},
    {"camDistCodeI", x86::camDistCodeI, x86::camDistCodeIAt, 0x528FDD,
     {0xE9, 0x2E, 0xE8, 0x32, 0x00, 0x90}},
    {"camDistCodeJ", x86::camDistCodeJ, x86::camDistCodeJAt, 0x857810,
     {0xA1, 0x08, 0x78, 0x85, 0x00, 0x89, 0x86, 0xB8, 0x00, 0x00, 0x00, 0xE9, 0xC3, 0x17, 0xCD,
      0xFF}},
    {"camDistCodeD", x86::camDistCodeD, x86::camDistCodeDAt, 0x52947D,
     {0xE9, 0x9E, 0xE3, 0x32, 0x00, 0x90}},
    {"camDistCodeE", x86::camDistCodeE, x86::camDistCodeEAt, 0x857820,
     {0xA1, 0x0C, 0x78, 0x85, 0x00, 0x89, 0x86, 0xCC, 0x00, 0x00, 0x00, 0xE9, 0x53, 0x1C, 0xCD,
      0xFF}},
    {"camAlignCodeA", x86::camAlignCodeA, x86::camAlignCodeAAt, 0x5227C7,
     {0xD9, 0x1D, 0x60, 0x2F, 0x8E, 0x00}},
    {"camAlignCodeB", x86::camAlignCodeB, x86::camAlignCodeBAt, 0x5225DD,
     {0xD9, 0x1D, 0x64, 0x2F, 0x8E, 0x00}},
    {"camAlignCodeC", x86::camAlignCodeC, x86::camAlignCodeCAt, 0x522C67,
     {0xD9, 0x1D, 0x00, 0x54, 0x8E, 0x00}},
    {"camAlignCodeD", x86::camAlignCodeD, x86::camAlignCodeDAt, 0x522A7D,
     {0xD9, 0x1D, 0x04, 0x54, 0x8E, 0x00}},
    {"handlingOperand10", x86::handlingOperand10, x86::handlingOperand10At, 0x6B286C,
     {0x64, 0x76, 0x85, 0x00}},
    {"handlingOperand101", x86::handlingOperand101, x86::handlingOperand101At, 0x6B308C,
     {0xC4, 0x76, 0x85, 0x00}},
};

// These are the same two checks over the camera blocks and the handling operands. The operand
// entries are four bytes long rather than whole instructions.
TEST(X86Code, CameraBlocksAndOperandsByteForByteAtTheirAddresses) {
  for (const Golden& g : kCameraAndOperands) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(bytes(g.assembled), g.expected);
    EXPECT_EQ(g.assembledAt, g.writtenAt);
  }
}

// The spawn routine and its hook jumps, transcribed by hand; 1.01 differs only in the
// replaced instruction's operand (offsets 24..28) and the jump back (39..43).
const std::vector<Golden> kSpawn = {
    {"spawnCode10", x86::spawnCode10, x86::spawnCode10At, 0x4ABB64,
     {0x50, 0xA1, 0x00, 0x10, 0x30, 0x01, 0x83, 0xF8, 0x00, 0x58, 0x74, 0x0C, 0xFF,
      0x35, 0x00, 0x10, 0x30, 0x01, 0xE8, 0x35, 0xE5, 0xF8, 0xFF, 0x59, 0xA0, 0x48,
      0xCB, 0xB7, 0x00, 0xC7, 0x05, 0x00, 0x10, 0x30, 0x01, 0x00, 0x00, 0x00, 0x00,
      0xE9, 0x11, 0x04, 0x09, 0x00, 0x8B, 0x81, 0xDC, 0x00, 0x00, 0x00, 0xC3}},
    {"spawnCode101", x86::spawnCode101, x86::spawnCode101At, 0x4ABBE4,
     {0x50, 0xA1, 0x00, 0x10, 0x30, 0x01, 0x83, 0xF8, 0x00, 0x58, 0x74, 0x0C, 0xFF,
      0x35, 0x00, 0x10, 0x30, 0x01, 0xE8, 0x35, 0xE5, 0xF8, 0xFF, 0x59, 0xA0, 0xC8,
      0xF1, 0xB7, 0x00, 0xC7, 0x05, 0x00, 0x10, 0x30, 0x01, 0x00, 0x00, 0x00, 0x00,
      0xE9, 0x31, 0x08, 0x09, 0x00, 0x8B, 0x81, 0xDC, 0x00, 0x00, 0x00, 0xC3}},
    {"spawnJump10", x86::spawnJump10, x86::spawnJump10At, 0x53BF9C, {0xE9, 0xC3, 0xFB, 0xF6, 0xFF}},
    {"spawnJump101", x86::spawnJump101, x86::spawnJump101At, 0x53C43C,
     {0xE9, 0xA3, 0xF7, 0xF6, 0xFF}},
};

// The build links every block at the address of the table row its source names; the header
// lists each block with that row, which the address set (and so the program) holds too.
TEST(X86Code, EveryBlockLiesAtTheAddressOfItsRowInTheSet) {
  // Indexed by Block::v101, so sets[0] is the 1.0 address set and sets[1] the 1.01 set.
  const GameAddrs sets[] = {addrsForVersion(false), addrsForVersion(true)};
  // insert() returns false in .second for a name seen before, which catches a block listed twice.
  std::set<std::string_view> names;
  for (const x86::Block& b : x86::blocks) {
    SCOPED_TRACE(std::string(b.name));
    EXPECT_TRUE(names.insert(b.name).second) << "listed twice";
    std::uint64_t row = 0;
    // A fatal assertion returns from the whole test, so a row name the address set lacks also
    // stops the checks of every later block.
    ASSERT_TRUE(addrMemberByName(sets[b.v101], b.row, row)) << b.row;
    // The block's address must be exactly the address-set member named by its row, in its own
    // version's set.
    EXPECT_EQ(b.at, row) << b.row;
    // An empty block would pass the address check while writing nothing.
    EXPECT_FALSE(b.bytes.empty());
  }
  // Every golden block above is listed, with its own bytes.
  for (const auto* table : {&kRoutines, &kCameraAndOperands, &kSpawn})
    for (const Golden& g : *table) {
      SCOPED_TRACE(g.name);
      // Blocks are matched by name, not by address, because several blocks share an address with
      // different bytes; explodeCodeD and explodeCodeB both sit at 0x6D8061.
      const auto it = std::ranges::find(x86::blocks, std::string_view(g.name), &x86::Block::name);
      ASSERT_NE(it, std::end(x86::blocks));
      EXPECT_EQ(it->at, g.writtenAt);
      EXPECT_EQ(bytes(it->bytes), g.expected);
    }
}

// The offsets the x86 sources use are the layout table's own fields (NS_NAME from the field
// NAME of namespace NS), as the build read them from the header the program compiles.
TEST(X86Code, FieldDefinitionsAreTheLayoutTablesOffsets) {
  // Each symbol the x86 sources use, paired with the offset the layout table gives that field.
  const struct {
    std::string_view symbol;
    std::uint32_t offset;
  } used[] = {
      {"ped_health", ped::health.offset},
      {"ped_state", ped::state.offset},
      {"ped_vehicle", ped::vehicle.offset},
      {"ped_aimedPed", ped::aimedPed.offset},
      {"entity_matrix", entity::matrix.offset},
      {"entity_physicalFlags3", entity::physicalFlags3.offset},
      {"entity_moveSpeedX", entity::moveSpeedX.offset},
      {"entity_moveSpeedY", entity::moveSpeedY.offset},
      {"entity_moveSpeedZ", entity::moveSpeedZ.offset},
      {"matrix_rightZ", matrix::rightZ.offset},
      {"matrix_forwardZ", matrix::forwardZ.offset},
      {"matrix_posX", matrix::posX.offset},
      {"matrix_posY", matrix::posY.offset},
      {"matrix_posZ", matrix::posZ.offset},
  };
  // The duplicate check covers every definition, including symbols not listed in used.
  std::set<std::string_view> symbols;
  for (const x86::FieldDefinition& d : x86::fieldDefinitions)
    EXPECT_TRUE(symbols.insert(d.symbol).second) << d.symbol << " defined twice";
  // Each used symbol must be defined and carry the layout table's offset. Definitions missing from
  // used are only checked for duplicates.
  for (const auto& u : used) {
    const auto it =
        std::ranges::find(x86::fieldDefinitions, u.symbol, &x86::FieldDefinition::symbol);
    ASSERT_NE(it, std::end(x86::fieldDefinitions)) << u.symbol;
    EXPECT_EQ(it->offset, u.offset) << u.symbol;
  }
}

// Where a relative jump at `at` (opcode byte first, rel32 behind it) lands.
std::uint32_t jumpTarget(std::uint32_t at, std::span<const std::uint8_t> code, std::size_t i) {
  // Reads the four bytes after the opcode as a little-endian rel32. The top byte is cast to uint32
  // first, so shifting it into bit 31 cannot overflow int.
  const std::uint32_t rel = code[i + 1] | code[i + 2] << 8 | code[i + 3] << 16 |
                            static_cast<std::uint32_t>(code[i + 4]) << 24;
  // The target is the jump's own address, plus five for the instruction's length, plus rel. A
  // backward jump's rel is a large uint32, and the sum wraps modulo 2^32.
  return at + static_cast<std::uint32_t>(i) + 5 + rel;
}

// Besides the byte checks, the relative jumps inside the routine are followed to where they land.
TEST(X86Code, SpawnRoutineAndItsHookJumpsByteForByteAtTheirAddresses) {
  for (const Golden& g : kSpawn) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(bytes(g.assembled), g.expected);
    EXPECT_EQ(g.assembledAt, g.writtenAt);
  }
  // The call keeps its bytes in both places: each reaches its version's creation routine.
  EXPECT_EQ(jumpTarget(0x4ABB64, x86::spawnCode10, 18), 0x43A0B0u);
  // The 1.01 routine sits 0x80 higher with the same call bytes, so its target is 0x80 higher too:
  // 0x43A130.
  EXPECT_EQ(jumpTarget(0x4ABBE4, x86::spawnCode101, 18), 0x43A130u);
  // 0x4ABB64 + 39 + 5 = 0x4ABB90, and adding rel 0x090411 gives 0x53BFA1. That is spawnJump10At
  // (0x53BF9C) plus its five bytes, so the routine resumes just after its hook jump.
  EXPECT_EQ(jumpTarget(0x4ABB64, x86::spawnCode10, 39), 0x53BFA1u);
  // Likewise for 1.01: 0x53C43C + 5 = 0x53C441, just past spawnJump101.
  EXPECT_EQ(jumpTarget(0x4ABBE4, x86::spawnCode101, 39), 0x53C441u);
}

// The facts for one version's code cave. cave and hook are the library's bytes, and caveAt and
// hookAt are the addresses the library places them at.
struct CaveFacts {
  const char* version;
  bool v101;
  std::span<const std::uint8_t> cave, hook;
  std::uint32_t caveAt, hookAt;
  Bytes hookBytes;           // transcribed by hand
  // The byte count the cave must have.
  std::size_t length;
  std::uint32_t killModeAt;  // the kill store's displacement and value byte
  // The two addresses inside the hook that the cave's jumps back must reach. Only the pair is
  // checked, not which jump goes to which address.
  std::uint32_t flyBack, gameBack;
};

// The kill test requires killModeAt to equal caveAt + 0x3F. So 0x85749F puts the 1.0 cave at
// 0x857460, and its 304 bytes end at 0x857590.
const std::vector<CaveFacts> kCaves = {
    {"1.0", false, x86::caveCode10, x86::caveHook10, x86::caveCode10At, x86::caveHook10At,
     {0xE9, 0x96, 0x44, 0x31, 0x00, 0xD9, 0x44, 0x24, 0x0C, 0xD8, 0x46, 0x38, 0xD9, 0x5E, 0x38,
      0x5E, 0x83, 0xC4, 0x3C, 0xC3},
     304, 0x85749F, 0x542FD1, 0x542FCA},
    {"1.01", true, x86::caveCode101, x86::caveHook101, x86::caveCode101At, x86::caveHook101At,
     {0xE9, 0x33, 0x41, 0x31, 0x00, 0x8B, 0x76, 0x14, 0xD9, 0x44, 0x24, 0x0C, 0xD8, 0x46, 0x38,
      0xD9, 0x5E, 0x38, 0x5E, 0x83, 0xC4, 0x3C, 0xC3},
     275, 0x8575DC, 0x543474, 0x54346A},
};

TEST(X86Code, CaveLiesWhereTheAddressSetSaysAndEndsBeforeTheHudsVariables) {
  for (const CaveFacts& c : kCaves) {
    SCOPED_TRACE(c.version);
    const GameAddrs a = addrsForVersion(c.v101);
    // The cave and its hook must lie where the program's address set says, or the program would
    // install them somewhere other than these tests check.
    EXPECT_EQ(c.caveAt, a.caveAddr);
    EXPECT_EQ(c.hookAt, a.caveHookAddr);
    EXPECT_EQ(c.cave.size(), c.length);
    // The cave's end (start plus size) may not pass the first HUD variable, so installing the cave
    // cannot overwrite it.
    EXPECT_LE(c.caveAt + c.cave.size(), a.hudVarAddr[0]);
    // Installed is told by a first dword that is not 0.
    EXPECT_NE(c.cave[0] | c.cave[1] | c.cave[2] | c.cave[3], 0);
  }
}

TEST(X86Code, CaveHookJumpsToTheCaveAndRewritesTheGamesTail) {
  for (const CaveFacts& c : kCaves) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(bytes(c.hook), c.hookBytes);
    // A fatal stop here keeps jumpTarget from reading a rel32 after a byte that is not the jump
    // opcode.
    ASSERT_EQ(c.hook[0], 0xE9);
    // The hook's first instruction must land exactly on the cave's first byte.
    EXPECT_EQ(jumpTarget(c.hookAt, c.hook, 0), c.caveAt);
  }
}

TEST(X86Code, KillStoreAtItsPlaceWithTheKillModeBytesBehindItsOpcode) {
  // The ten bytes expected at cave offset 0x3D in both versions.
  const Bytes kill = {0xC7, 0x80, 0x30, 0x05, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00};
  for (const CaveFacts& c : kCaves) {
    SCOPED_TRACE(c.version);
    // The slice runs from 0x3D to 0x47, which both cave lengths (304 and 275) cover.
    EXPECT_EQ(Bytes(c.cave.begin() + 0x3D, c.cave.begin() + 0x3D + kill.size()), kill);
    // The kill mode's address is two bytes past where the ten-byte store starts.
    EXPECT_EQ(c.caveAt + 0x3F, c.killModeAt);
  }
}

TEST(X86Code, CaveLeavesOnlyForTheFlyAndTheNormalReturnIntoTheHook) {
  for (const CaveFacts& c : kCaves) {
    SCOPED_TRACE(c.version);
    // Every byte E9 whose rel32 lands in the hook's bytes: the cave's two jumps back.
    std::set<std::uint32_t> back;
    // The loop scans every byte, not only instruction starts, so any E9 byte whose next four bytes
    // point into the hook counts too. The bound keeps the rel32 read inside the cave.
    for (std::size_t i = 0; i + 5 <= c.cave.size(); ++i) {
      if (c.cave[i] != 0xE9) continue;
      const std::uint32_t target = jumpTarget(c.caveAt, c.cave, i);
      // Only targets within the hook's own bytes, [hookAt, hookAt + hook.size()), are collected.
      // Jumps elsewhere are ignored.
      if (target >= c.hookAt && target < c.hookAt + c.hook.size()) back.insert(target);
    }
    // Repeats collapse in the set, but any third target in the hook or a missing one fails.
    EXPECT_EQ(back, (std::set<std::uint32_t>{c.flyBack, c.gameBack}));
  }
}

}  // namespace
}  // namespace quarnel
