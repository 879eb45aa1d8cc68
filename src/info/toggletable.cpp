// The toggles as data: one row per toggle tag, in tables by kind (see toggles.h). The game's
// own bytes at every site come from the table of the game's code (game/gamecode.h), the code
// of ours from the assembled blocks (x86/game_code.h).
#include <bit>

#include "info/toggles.h"
#include "game/gamecode.h"
#include "game/gameversion.h"
#include "main/main.h"
#include "game/x86code.h"
#include "x86/game_code.h"

namespace quarnel {

namespace {

namespace o = origcode;
namespace s = togglesteps;
using G = GameAddrs;

// --- Cheat bytes of the game --------------------------------------------------------------------

constexpr FlagRow kFlagRows[] = {
    {1000, fixed::bulletproofCheat},         // Invulnerability from Bullets
    {1001, fixed::infiniteAmmoCheat},        // Infinite Ammo, No Reload
    {1002, fixed::driveByCheat},             // Full Weapon Aiming While Driving
    {1009, fixed::neverHungryCheat},         // Never Get Hungry
    {1010, fixed::infiniteOxygenCheat},      // Infinite Oxygen
    {1011, fixed::invisibleCarsCheat},       // Invisible Cars
    {1013, fixed::greenLightsCheat},         // All Green Lights
    {1014, fixed::aggressiveDriversCheat},   // Aggressive Drivers
    {1017, fixed::boatsFlyCheat},            // Boats Fly
    {1020, fixed::carsFlyCheat},             // Cars Fly
    {1021, fixed::smashBoomCheat},           // Smash n' Boom
    {1022, fixed::allNitroCheat},            // All Cars Have Nitro
    {1023, fixed::floatAwayCheat},           // Vehicles Float Away When Hit
    {1024, fixed::reducedTrafficCheat},      // Reduced Traffic
    {1032, fixed::pedsAttackEachOtherAddr},  // Peds Attack Each Other
    {1033, fixed::everyoneArmedCheat},       // Everyone is armed
    {1039, fixed::riotCheat},                // Riot Mode
    // Recruit Anyone with (three rows): switched on, each switches the others off and sets its
    // weapon; only with a weapon chosen in its box.
    {1041, fixed::recruitCheats[0], 1, s::recruitBeforeOn, s::recruitWeaponChosen},
    {1042, fixed::recruitCheats[1], 1, s::recruitBeforeOn, s::recruitWeaponChosen},
    {1043, fixed::recruitCheats[2], 1, s::recruitBeforeOn, s::recruitWeaponChosen},
    {1049, fixed::fasterClockCheat},         // Faster Clock
    {1050, fixed::swimmingCarsCheat},        // Swimming Cars
    {1051, o::hotCoffee.at, 0},              // Hot Coffee: on while its byte is 0
};

// --- Byte patches -------------------------------------------------------------------------------

constexpr Code<1> kJmpShort{0xEB};
constexpr Code<2> kNops2 = nops<2>();
constexpr Code<3> kNops3 = nops<3>();
constexpr Code<6> nopBytes = nops<6>();  // also the clock's and the stars' NOPs
constexpr Code<6> bulletproofCodeA{0xE9, 0x1C, 0x0E, 0x00, 0x00, 0x90};
constexpr Code<6> bulletproofCodeB{0xE9, 0xD6, 0x05, 0x00, 0x00, 0x90};
constexpr Code<2> kTaxiJump{0xEB, 0x16};
constexpr Code<2> kMakeWayJump{0xEB, 0x21};
constexpr Code<4> single(float value) { return le32(std::bit_cast<std::uint32_t>(value)); }
constexpr Code<4> kOne = single(1.0f), kMinusOne = single(-1.0f);
constexpr Code<4> kTankC = single(0.15f), kTankD = single(0.05f);
constexpr Code<0> kComputed{};  // the side a row computes (a value of the panel)

// A site with the game's bytes and ours.
constexpr Patch patch(const GameCode& game, VersionedBytes on, Protect protect = Protect::no) {
  return {game.at, game.code, on, protect};
}
constexpr Patch valueSite(const GameCode& game) { return {game.at, game.code, kComputed}; }

constexpr Patch kArmor[] = {patch(o::armor, kNops3)};
constexpr Patch kInfRun[] = {patch(o::infRun, kNops3)};
constexpr Patch kBulletproof[] = {patch(o::bulletproofA, bulletproofCodeA),
                                  patch(o::bulletproofB, bulletproofCodeB)};
constexpr Patch kInfNitro[] = {patch(o::infNitroA, kJmpShort), patch(o::infNitroB, kNops2)};
constexpr Patch kMissionTimer[] = {patch(o::missionTimer, kNops2)};
constexpr Patch kClock[] = {kClockStop};
constexpr Patch kStopwatch[] = {patch(o::stopwatch, kNops2)};
constexpr Patch kRobberyNoise[] = {patch(o::robberyNoiseA, kNops2),
                                   patch(o::robberyNoiseB, kNops2)};
constexpr Patch kStingers[] = {patch(o::stingers, kNops2)};
constexpr Patch kJetPackRise[] = {patch(o::jetPackRiseA, kJmpShort),
                                  patch(o::jetPackRiseB, kNops2)};
constexpr Patch kSweetHealth[] = {patch(o::sweetHealth, kNops2)};
constexpr Patch kTaxiNitro[] = {patch(o::taxiNitro, kTaxiJump)};
constexpr Patch kLeaveCar[] = {patch(o::leaveCar, kJmpShort)};
constexpr Patch kBurn[] = {patch(o::burnA, nopBytes), patch(o::burnB, kJmpShort),
                           patch(o::burnC, kJmpShort)};
constexpr Patch kAccuracy[] = {patch(o::accuracy, kNops3)};
constexpr Patch kWaterEngine[] = {patch(o::waterEngineA, kJmpShort),
                                  patch(o::waterEngineB, kNops3)};
// The code first, then the four constants, each write raising the page's protection.
constexpr Patch kMegaTank[] = {
    patch(o::megaTank, nopBytes), patch(o::megaTankA, kOne, Protect::yes),
    patch(o::megaTankB, kMinusOne, Protect::yes), patch(o::megaTankC, kTankC, Protect::yes),
    patch(o::megaTankD, kTankD, Protect::yes)};
constexpr Patch kStars[] = {patch(o::stars, nopBytes)};
constexpr Patch kVertigo[] = {patch(o::vertigo, kJmpShort)};
constexpr Patch kGangDistance[] = {patch(o::gangDistance, kJmpShort)};
constexpr Patch kAirRise[] = {patch(o::airRise, kJmpShort)};
constexpr Patch kRpg[] = {patch(o::rpg, kNops2)};
constexpr Patch kRocketLife[] = {valueSite(o::rocketLife)};
constexpr Patch kRunIndoors[] = {patch(o::runIndoors, kNops2)};
constexpr Patch kGrenadeLife[] = {valueSite(o::grenadeLife)};
constexpr Patch kCocktailLife[] = {valueSite(o::cocktailLife)};
constexpr Patch kMakeWay[] = {patch(o::makeWay, kMakeWayJump)};

// Tests of the first site unless named.
constexpr CodeTest holdsOn(const Patch& site, std::uint8_t length = 0) {
  return {&site, 0, length, OnWhen::holdsOn};
}
constexpr CodeTest lacksOff(const Patch& site, std::uint8_t length = 0) {
  return {&site, 0, length, OnWhen::lacksOff};
}

constexpr bool kMission = true;

constexpr PatchRow kPatchRows[] = {
    {1004, kArmor, holdsOn(kArmor[0]), false, nullptr, s::giveArmour, s::hasPlayerPed},
    {1005, kInfRun, lacksOff(kInfRun[0])},
    {1025, kBulletproof, lacksOff(kBulletproof[0], 4)},
    {1026, kInfNitro, holdsOn(kInfNitro[1])},
    {1047, kMissionTimer, holdsOn(kMissionTimer[0])},
    {1048, kClock, holdsOn(kClock[0], 4)},
    {1056, kStopwatch, holdsOn(kStopwatch[0])},
    {1057, kRobberyNoise, holdsOn(kRobberyNoise[0]), kMission},
    {1061, kStingers, holdsOn(kStingers[0]), kMission},
    {1065, kJetPackRise, lacksOff(kJetPackRise[0])},
    {1066, kSweetHealth, holdsOn(kSweetHealth[0]), kMission},
    {1069, kTaxiNitro, holdsOn(kTaxiNitro[0])},
    {1074, kLeaveCar, holdsOn(kLeaveCar[0])},
    {1080, kBurn, holdsOn(kBurn[0], 1)},
    {1092, kAccuracy, lacksOff(kAccuracy[0], 1)},
    {1093, kWaterEngine, holdsOn(kWaterEngine[0])},
    {1094, kMegaTank, holdsOn(kMegaTank[0], 1)},
    {1097, kStars, holdsOn(kStars[0], 1)},
    {1099, kVertigo, holdsOn(kVertigo[0])},
    {1100, kGangDistance, holdsOn(kGangDistance[0])},
    {1101, kAirRise, holdsOn(kAirRise[0])},
    {1102, kRpg, holdsOn(kRpg[0], 1)},
    {1103, kRocketLife, lacksOff(kRocketLife[0]), false, s::ownSpinWord},
    {1104, kRunIndoors, holdsOn(kRunIndoors[0], 1)},
    {1105, kGrenadeLife, lacksOff(kGrenadeLife[0]), false, s::ownSpinWord},
    {1106, kCocktailLife, lacksOff(kCocktailLife[0]), false, s::ownSpinWord},
    {1107, kMakeWay, lacksOff(kMakeWay[0])},
};

// --- Hooks and factors --------------------------------------------------------------------------

// The hooks: the game's instruction and the jump over it into our routine.
constexpr Patch kHealthJump = patch(o::healthHook, {x86::healthCodeC, x86::healthCodeD});
constexpr Patch kExplodeJump = patch(o::explodeHook, {x86::explodeCodeD, x86::explodeCodeA});
constexpr Patch kOneHitJump = patch(o::oneHitHook, {x86::oneHitCodeB, x86::oneHitCodeD});
constexpr Patch kTargetJump = patch(o::targetHook, {x86::targetCodeB, x86::targetCodeE});
constexpr Patch kCamDistJumpA = patch(o::camDistTest, {x86::camDistCodeF, x86::camDistCodeI});
constexpr Patch kCamDistJumpB = patch(o::camDistCodeBSite, {x86::camDistCodeA, x86::camDistCodeD});
constexpr Patch kCamAlignA = patch(o::camAlignA, {x86::camAlignCodeA, x86::camAlignCodeC});
constexpr Patch kCamAlignB = patch(o::camAlignB, {x86::camAlignCodeB, x86::camAlignCodeD});

// Operands redirected to a factor of ours. The game's own operands are not known, so these
// sites are only ever written (never written back, never checked).
constexpr Patch kJumpMul{
    {x86::jumpMul10At, x86::jumpMul101At}, kComputed, {x86::jumpMul10, x86::jumpMul101}};
constexpr Patch kBikeJumpMul{{x86::bikeJumpMul10At, x86::bikeJumpMul101At},
                             kComputed,
                             {x86::bikeJumpMul10, x86::bikeJumpMul101}};
constexpr Patch kPunchMul{
    &G::megaPunchAddr, kComputed, {x86::megaPunchPatch, x86::megaPunchPatch101}};
constexpr Patch kHandlingOperand{
    &G::handlingOperandAddr, kComputed, {x86::handlingOperand10, x86::handlingOperand101}};

// The game's cheat bytes these toggles switch with their factors.
constexpr VersionedAddr kMegaJumpByte = fixed::megaJumpCheat;
constexpr VersionedAddr kMegaPunchByte = fixed::megaPunchCheat;
constexpr VersionedAddr kHandlingByte = fixed::perfectHandlingCheat;
constexpr VersionedAddr kBikeJumpByte = fixed::bikeJumpCheat;

// 1003 Infinite Health: on while our hook stands and its switch is 1; off clears the switch
// only, the hook stays.
constexpr OnTest kHealthTests[] = {CodeTest{&kHealthJump, 0, 2}, ByteTest{&G::healthFlagAddr, 1}};
constexpr HookStep kHealthOn[] = {
    WriteSwitch{&G::healthFlagAddr, 1},
    WriteBlock{&G::healthCaveAddr, {x86::healthCodeA, x86::healthCodeB}}, WriteSite{&kHealthJump}};
constexpr HookStep kHealthOff[] = {WriteSwitch{&G::healthFlagAddr, 0}, RunStep{s::healthOnSwitchOff}};
constexpr std::string_view kHealthBlocks[] = {"healthFlag", "healthCave"};

// 1007 Mega-Jump and 1028 Mega Jump on Bike: the factor and the redirected operand stay.
constexpr OnTest kMegaJumpTests[] = {ByteTest{kMegaJumpByte, 0, ByteIs::nonZero}};
constexpr HookStep kMegaJumpOn[] = {WriteSingle{fixed::jumpFactorAddr, s::jumpFactor}, WriteSite{&kJumpMul},
                                    WriteByte{kMegaJumpByte, 1}};
constexpr HookStep kMegaJumpOff[] = {WriteByte{kMegaJumpByte, 0}};
constexpr std::string_view kMegaJumpBlocks[] = {"jumpFactor"};

constexpr OnTest kBikeJumpTests[] = {ByteTest{kBikeJumpByte, 0, ByteIs::nonZero}};
constexpr HookStep kBikeJumpOn[] = {WriteSingle{fixed::bikeJumpFactorAddr, s::bikeJumpFactor},
                                    WriteSite{&kBikeJumpMul}, WriteByte{kBikeJumpByte, 1}};
constexpr HookStep kBikeJumpOff[] = {WriteByte{kBikeJumpByte, 0}};
constexpr std::string_view kBikeJumpBlocks[] = {"bikeJumpFactor"};

// 1008 Mega-Punch.
constexpr OnTest kMegaPunchTests[] = {ByteTest{kMegaPunchByte, 1}};
constexpr HookStep kMegaPunchOn[] = {WriteSingle{fixed::punchFactorAddr, s::punchFactor},
                                     WriteSite{&kPunchMul}, WriteByte{kMegaPunchByte, 1}};
constexpr HookStep kMegaPunchOff[] = {WriteByte{kMegaPunchByte, 0}};
constexpr std::string_view kMegaPunchBlocks[] = {"punchFactor"};

// 1012 Perfect Handling.
constexpr OnTest kHandlingTests[] = {ByteTest{kHandlingByte, 0, ByteIs::nonZero}};
constexpr HookStep kHandlingOn[] = {WriteSingle{&G::handlingAddr, s::handlingFactor},
                                    WriteSite{&kHandlingOperand}, WriteByte{kHandlingByte, 1}};
constexpr HookStep kHandlingOff[] = {WriteByte{kHandlingByte, 0}};
constexpr std::string_view kHandlingBlocks[] = {"handling"};

// 1027 One Hit Exploding Vehicles.
constexpr OnTest kExplodeTests[] = {CodeTest{&kExplodeJump, 0, 4}};
constexpr HookStep kExplodeOn[] = {
    WriteBlock{{x86::explodeCodeEAt, x86::explodeCodeCAt}, {x86::explodeCodeE, x86::explodeCodeC}},
    WriteSite{&kExplodeJump}};
constexpr HookStep kExplodeOff[] = {WriteSite{&kExplodeJump}};
constexpr std::string_view kExplodeBlocks[] = {"explodeCave"};

// 1053 One Hit Kill: the routine stays when the hook goes.
constexpr OnTest kOneHitTests[] = {CodeTest{&kOneHitJump, 0, 4, OnWhen::lacksOff}};
constexpr HookStep kOneHitOn[] = {
    WriteBlock{{x86::oneHitCodeAAt, x86::oneHitCodeEAt}, {x86::oneHitCodeA, x86::oneHitCodeE}},
    WriteSite{&kOneHitJump}};
constexpr HookStep kOneHitOff[] = {WriteSite{&kOneHitJump}};
constexpr std::string_view kOneHitBlocks[] = {"oneHitCave"};

// 1084 Move on the map target.
constexpr OnTest kTargetTests[] = {CodeTest{&kTargetJump, 0, 1}};
constexpr HookStep kTargetOn[] = {
    WriteBlock{&G::targetCaveAddr, {x86::targetCodeA, x86::targetCodeD}}, WriteSite{&kTargetJump}};
constexpr HookStep kTargetOff[] = {WriteSite{&kTargetJump}};
constexpr std::string_view kTargetBlocks[] = {"targetCave"};

// 1088 Control of the camera distance: each block with its distance before its jump.
constexpr OnTest kCamDistTests[] = {CodeTest{&kCamDistJumpA, 0, 1, OnWhen::lacksOff}};
constexpr HookStep kCamDistOn[] = {
    WriteBlock{&G::camDistCaveAAddr, {x86::camDistCodeH, x86::camDistCodeJ}},
    WriteSingle{&G::camDistVehAddr, s::vehicleCameraDist},
    WriteSite{&kCamDistJumpA},
    WriteBlock{&G::camDistCaveBAddr, {x86::camDistCodeC, x86::camDistCodeE}},
    WriteSingle{&G::camDistFootAddr, s::footCameraDist},
    WriteSite{&kCamDistJumpB}};
constexpr HookStep kCamDistOff[] = {WriteSite{&kCamDistJumpA}, WriteSite{&kCamDistJumpB}};
constexpr std::string_view kCamDistBlocks[] = {"camDistVeh", "camDistFoot", "camDistCaveA",
                                               "camDistCaveB"};

// 1089 Alignment of the camera: the game's two stores go into spare Singles of its memory.
constexpr OnTest kCamAlignTests[] = {CodeTest{&kCamAlignA, 1, 1, OnWhen::lacksOff}};
constexpr HookStep kCamAlignSites[] = {WriteSite{&kCamAlignA}, WriteSite{&kCamAlignB}};
constexpr std::string_view kCamAlignBlocks[] = {"camAlignA", "camAlignB"};

constexpr HookRow kHookRows[] = {
    {1003, kHealthTests, kHealthOn, kHealthOff, kHealthBlocks},
    {1007, kMegaJumpTests, kMegaJumpOn, kMegaJumpOff, kMegaJumpBlocks},
    {1008, kMegaPunchTests, kMegaPunchOn, kMegaPunchOff, kMegaPunchBlocks},
    {1012, kHandlingTests, kHandlingOn, kHandlingOff, kHandlingBlocks},
    {1027, kExplodeTests, kExplodeOn, kExplodeOff, kExplodeBlocks},
    {1028, kBikeJumpTests, kBikeJumpOn, kBikeJumpOff, kBikeJumpBlocks},
    {1053, kOneHitTests, kOneHitOn, kOneHitOff, kOneHitBlocks},
    {1084, kTargetTests, kTargetOn, kTargetOff, kTargetBlocks},
    {1088, kCamDistTests, kCamDistOn, kCamDistOff, kCamDistBlocks},
    {1089, kCamAlignTests, kCamAlignSites, kCamAlignSites, kCamAlignBlocks},
};

// --- Switches of the code cave ------------------------------------------------------------------

constexpr std::string_view kCaveBlocks[] = {
    "flyZ",    "eatFlag", "spookFlag",  "pimpFlag",  "killAimFlag", "rcFuelFlag", "noeFlag",
    "flyFlag", "cave",    "freezeFlag", "inVehicle", "frozenEnt",   "frozenPos"};

constexpr CaveRow kCaveRows[] = {
    {1044, &G::rcFuelFlagAddr, false, s::inRcPlane},
    {1055, &G::killAimFlagAddr, false, nullptr, s::writeKillMode},
    {1058, &G::pimpFlagAddr, false, nullptr, nullptr, nullptr, nullptr, &mainUnit.pimpTimerFreeze},
    {1059, &G::flyFlagAddr, false, nullptr, s::holdFlyHeight, s::jetPackOn, s::jetPackOff,
     nullptr, s::flyerFound},
    {1062, &G::noeFlagAddr, kMission},
    {1067, &G::spookFlagAddr, kMission},
    {1068, &G::eatFlagAddr},
};

// Our bytes at every site the toggles patch, known to the decision of which version a game
// runs: a game whose toggles a run before this one left on is still its version.
[[maybe_unused]] const bool kOurCodeKnown = [] {
  for (const PatchRow& row : kPatchRows) knowOurCode(row.sites);
  for (const HookRow& row : kHookRows)
    for (const auto steps : {row.on, row.off})
      for (const HookStep& step : steps)
        if (const auto* w = std::get_if<WriteSite>(&step)) knowOurCode({w->site, 1});
  return true;
}();

}  // namespace

std::span<const FlagRow> flagRows() { return kFlagRows; }
std::span<const PatchRow> patchRows() { return kPatchRows; }
std::span<const HookRow> hookRows() { return kHookRows; }
std::span<const CaveRow> caveRows() { return kCaveRows; }
std::span<const std::string_view> caveBlocks() { return kCaveBlocks; }

}  // namespace quarnel
