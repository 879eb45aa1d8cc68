// What a freshly started game holds at every place the toggles patch: the game's own code
// (and the few constants the Mega-Tank toggle replaces, and the Hot Coffee byte, which reads
// on at 0), per site and version. The toggles
// write these bytes back when they switch off and look for them before they write over a
// site; the simulated game and the stand-in game are seeded from the same table.
//
//   const GameCode& run = origcode::infRun;              // site and bytes
//   constexpr Patch infiniteRun{run.at, run.code, kThreeNops};
//   for (const GameCode& c : gameCodeSites()) ...        // every site
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/gameaddrs.h"
#include "game/x86code.h"

namespace quarnel {

// A site of the game's code and the bytes the game holds there.
struct GameCode {
  std::string_view name;
  VersionedAddr at;
  VersionedBytes code;
};

namespace origcode {

// The bytes, named as the toggles' tables name them where they have a name.
inline constexpr Code<3> armorCode{0xD8, 0x66, 0x04};
inline constexpr Code<3> infRunCode{0xD8, 0x6E, 0x18};
inline constexpr Code<6> bulletproofCodeC{0x0F, 0x84, 0x1B, 0x0E, 0x00, 0x00};
inline constexpr Code<6> bulletproofCodeD{0x0F, 0x84, 0xD5, 0x05, 0x00, 0x00};
inline constexpr Code<1> infNitroCodeA{0x7A};
inline constexpr Code<2> infNitroCodeB{0xFE, 0xC8};
inline constexpr Code<2> missionTimerCode{0x2B, 0xCD};
// inc byte ptr [clockMinuteAddr]
inline constexpr Code<6> clockCode10 =
    concat(Code<2>{0xFE, 0x05}, le32(addrInVersion(fixed::clockMinuteAddr, false)));
inline constexpr Code<6> clockCode101 =
    concat(Code<2>{0xFE, 0x05}, le32(addrInVersion(fixed::clockMinuteAddr, true)));
inline constexpr Code<2> stopwatchCode{0x03, 0xCD};
inline constexpr Code<2> robberyNoiseCode{0xD8, 0x00};
inline constexpr Code<2> stingersCode{0x29, 0x07};
inline constexpr Code<1> jetPackRiseCodeA{0x7A};
inline constexpr Code<2> jetPackRiseCodeB{0x74, 0x26};
inline constexpr Code<2> sweetHealthCode{0x29, 0x0F};
inline constexpr Code<2> taxiNitroCode{0x74, 0x1B};
inline constexpr Code<1> leaveCarCode{0x74};
inline constexpr Code<6> burnCodeA{0x0F, 0x84, 0x87, 0x00, 0x00, 0x00};
inline constexpr Code<1> burnCodeB{0x75};
inline constexpr Code<3> accuracyPatch{0xD8, 0x4D, 0x2C};
inline constexpr Code<1> waterEngineCodeA{0x7A};
inline constexpr Code<3> waterEngineCodeB{0x80, 0xE1, 0xEF};
inline constexpr Code<6> megaTankPatch{0x0F, 0x86, 0xDE, 0x03, 0x00, 0x00};
inline constexpr Code<6> starsPatch{0x0F, 0x8E, 0xD7, 0x02, 0x00, 0x00};
inline constexpr Code<1> vertigoCode{0x75};
inline constexpr Code<1> gangDistanceCode{0x7A};
inline constexpr Code<1> airRiseCode{0x7B};
inline constexpr Code<2> rpgCode{0x76, 0x0F};
inline constexpr Code<2> runIndoorsCode{0x75, 0x40};
inline constexpr Code<2> makeWayCode{0x79, 0x3A};
// 16-bit lifetimes in milliseconds, operands of the game's code.
inline constexpr Code<2> rocketLifeValue = {0xB8, 0x0B};   // 3000
inline constexpr Code<2> grenadeLifeValue = {0xD0, 0x07};  // 2000
// The Mega-Tank constants (Singles in read-only pages): 0.610865, -0.122173, 0.015, 0.005.
inline constexpr Code<4> megaTankValueA = le32(0x3F1C61A6);
inline constexpr Code<4> megaTankValueB = le32(0xBDFA35D6);
inline constexpr Code<4> megaTankValueC = le32(0x3C75C28F);
inline constexpr Code<4> megaTankValueD = le32(0x3BA3D70A);
// The Hot Coffee byte of the game's data: 1 while the minigame is locked, as in a new game.
inline constexpr Code<1> hotCoffeeLocked{0x01};
// The instructions the hooks replace.
inline constexpr Code<6> healthLoad{0xD9, 0x80, 0x40, 0x05, 0x00, 0x00};     // fld [eax+0x540]
inline constexpr Code<6> explodeJump{0x0F, 0x85, 0x8A, 0x01, 0x00, 0x00};    // jne +0x18A
inline constexpr Code<6> oneHitStore{0x89, 0x96, 0x40, 0x05, 0x00, 0x00};    // mov [esi+0x540], edx
// mov [edx+radarBlipsAddr], al
inline constexpr Code<6> targetStore10 =
    concat(Code<2>{0x88, 0x82}, le32(addrInVersion(setrow::radarBlipsAddr, false)));
inline constexpr Code<6> targetStore101 =
    concat(Code<2>{0x88, 0x82}, le32(addrInVersion(setrow::radarBlipsAddr, true)));
// The jump the dispatcher's attach routine fills with six NOPs (jne, per version).
inline constexpr Code<6> attachOrig10{0x0F, 0x85, 0x4D, 0x03, 0x00, 0x00};
inline constexpr Code<6> attachOrig101{0x0F, 0x85, 0x14, 0x04, 0x00, 0x00};
// The instruction the spawn hook replaces (mov al, [byte]), and the game's last instruction
// bytes at the spawn routine's place, which the routine writes unchanged behind its end.
inline constexpr Code<5> spawnHookLoad10 =
    concat(Code<1>{0xA0}, le32(addrInVersion(setrow::spawnHookDataAddr, false)));
inline constexpr Code<5> spawnHookLoad101 =
    concat(Code<1>{0xA0}, le32(addrInVersion(setrow::spawnHookDataAddr, true)));
inline constexpr Code<7> spawnPlaceTail{0x8B, 0x81, 0xDC, 0x00, 0x00, 0x00, 0xC3};
// Where in the routine's place that tail lies.
inline constexpr std::uint32_t kSpawnPlaceTailOffset = 44;

// The game clears a carried human's attachment here: mov dword ptr [esi+0xFC], 0.
inline constexpr Code<10> carryClear{0xC7, 0x86, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The sites of the byte-patch toggles, in the order of their tags.
inline constexpr GameCode armor{"armor", fixed::armorCodeAddr, armorCode};
inline constexpr GameCode infRun{"infRun", &GameAddrs::infRunAddr, infRunCode};
inline constexpr GameCode bulletproofA{"bulletproofA", &GameAddrs::bulletproofAddrA,
                                       bulletproofCodeC};
inline constexpr GameCode bulletproofB{"bulletproofB", &GameAddrs::bulletproofAddrB,
                                       bulletproofCodeD};
inline constexpr GameCode infNitroA{"infNitroA", &GameAddrs::infNitroAddrA, infNitroCodeA};
inline constexpr GameCode infNitroB{"infNitroB", &GameAddrs::infNitroAddrB, infNitroCodeB};
inline constexpr GameCode missionTimer{"missionTimer", fixed::missionTimerAddr, missionTimerCode};
inline constexpr GameCode clockAdvance{
    "clockAdvance", &GameAddrs::clockCodeAddr, {clockCode10, clockCode101}};
inline constexpr GameCode stopwatch{"stopwatch", fixed::stopwatchAddr, stopwatchCode};
inline constexpr GameCode robberyNoiseA{"robberyNoiseA", fixed::robberyNoiseAddrA,
                                        robberyNoiseCode};
inline constexpr GameCode robberyNoiseB{"robberyNoiseB", fixed::robberyNoiseAddrB,
                                        robberyNoiseCode};
inline constexpr GameCode stingers{"stingers", fixed::stingersAddr, stingersCode};
inline constexpr GameCode jetPackRiseA{"jetPackRiseA", fixed::jetPackRiseAddrA, jetPackRiseCodeA};
inline constexpr GameCode jetPackRiseB{"jetPackRiseB", fixed::jetPackRiseAddrB, jetPackRiseCodeB};
inline constexpr GameCode sweetHealth{"sweetHealth", fixed::sweetHealthAddr, sweetHealthCode};
inline constexpr GameCode taxiNitro{"taxiNitro", &GameAddrs::taxiNitroAddr, taxiNitroCode};
inline constexpr GameCode leaveCar{"leaveCar", fixed::leaveCarAddr, leaveCarCode};
inline constexpr GameCode burnA{"burnA", fixed::burnAddrA, burnCodeA};
inline constexpr GameCode burnB{"burnB", fixed::burnAddrB, burnCodeB};
inline constexpr GameCode burnC{"burnC", fixed::burnAddrC, burnCodeB};
inline constexpr GameCode accuracy{"accuracy", &GameAddrs::accuracyAddr, accuracyPatch};
inline constexpr GameCode waterEngineA{"waterEngineA", fixed::waterEngineAddrA, waterEngineCodeA};
inline constexpr GameCode waterEngineB{"waterEngineB", fixed::waterEngineAddrB, waterEngineCodeB};
inline constexpr GameCode megaTank{"megaTank", fixed::megaTankAddr, megaTankPatch};
inline constexpr GameCode megaTankA{"megaTankA", fixed::megaTankValueAddrA, megaTankValueA};
inline constexpr GameCode megaTankB{"megaTankB", fixed::megaTankValueAddrB, megaTankValueB};
inline constexpr GameCode megaTankC{"megaTankC", fixed::megaTankValueAddrC, megaTankValueC};
inline constexpr GameCode megaTankD{"megaTankD", fixed::megaTankValueAddrD, megaTankValueD};
inline constexpr GameCode stars{"stars", fixed::starsAddr, starsPatch};
inline constexpr GameCode vertigo{"vertigo", fixed::vertigoAddr, vertigoCode};
inline constexpr GameCode gangDistance{"gangDistance", fixed::gangDistanceAddr, gangDistanceCode};
inline constexpr GameCode airRise{"airRise", fixed::airRiseAddr, airRiseCode};
inline constexpr GameCode rpg{"rpg", fixed::rpgAddr, rpgCode};
inline constexpr GameCode rocketLife{"rocketLife", fixed::rocketLifeAddr, rocketLifeValue};
inline constexpr GameCode runIndoors{"runIndoors", fixed::runIndoorsAddr, runIndoorsCode};
inline constexpr GameCode grenadeLife{"grenadeLife", fixed::grenadeLifeAddr, grenadeLifeValue};
inline constexpr GameCode cocktailLife{"cocktailLife", fixed::cocktailLifeAddr, grenadeLifeValue};
inline constexpr GameCode makeWay{"makeWay", fixed::makeWayAddr, makeWayCode};

// A byte of the game's data a toggle reads as off only when it is not 0.
inline constexpr GameCode hotCoffee{"hotCoffee", fixed::hotCoffeeAddr, hotCoffeeLocked};

// The game's HUD colour table: an entry each (R, G, B, A in memory order) for the stars, the
// health bar, the white texts, the money and vehicle name, the street name, as a new game
// holds them. The panel's colour buttons and the HUD rows write over them.
inline constexpr Code<4> starsColorValue = le32(0xFF106290);
inline constexpr Code<4> healthBarColorValue = le32(0xFF1D19B4);
inline constexpr Code<4> whiteTextColorValue = le32(0xFFE1E1E1);
inline constexpr Code<4> moneyColorValue = le32(0xFF2C6836);
inline constexpr Code<4> streetNameColorValue = le32(0xFFF1CBAC);
inline constexpr GameCode starsColor{"starsColor", fixed::starsColorAddr, starsColorValue};
inline constexpr GameCode healthBarColor{"healthBarColor", fixed::healthBarColorAddr,
                                         healthBarColorValue};
inline constexpr GameCode whiteTextColor{"whiteTextColor", fixed::whiteTextColorAddr,
                                         whiteTextColorValue};
inline constexpr GameCode moneyColor{"moneyColor", fixed::moneyColorAddr, moneyColorValue};
inline constexpr GameCode streetNameColor{"streetNameColor", fixed::streetNameColorAddr,
                                          streetNameColorValue};

// The sites of the hook toggles.
inline constexpr GameCode healthHook{"healthHook", &GameAddrs::healthHookAddr, healthLoad};
inline constexpr GameCode explodeHook{"explodeHook", &GameAddrs::explodeAddr, explodeJump};
inline constexpr GameCode oneHitHook{"oneHitHook", &GameAddrs::oneHitKillAddr, oneHitStore};
inline constexpr GameCode targetHook{
    "targetHook", &GameAddrs::targetHookAddr, {targetStore10, targetStore101}};
inline constexpr GameCode camDistTest{"camDistTest", &GameAddrs::camDistTestAddr, camDistCodeG};
inline constexpr GameCode camDistCodeBSite{"camDistCodeB", &GameAddrs::camDistCodeBAddr,
                                           camDistCodeB};
inline constexpr GameCode camAlignA{"camAlignA", &GameAddrs::camAlignAddrA, camAlignOrigA};
inline constexpr GameCode camAlignB{"camAlignB", &GameAddrs::camAlignAddrB, camAlignOrigB};

// The spawn hook's site and the end of the spawn routine's place.
inline constexpr GameCode spawnHook{
    "spawnHook", &GameAddrs::spawnHookAddr, {spawnHookLoad10, spawnHookLoad101}};
inline constexpr GameCode spawnPlace{
    "spawnPlace", VersionedAddr{&GameAddrs::spawnCaveAddr} + kSpawnPlaceTailOffset,
    spawnPlaceTail};

// The site of the dispatcher's attach routine.
inline constexpr GameCode attach{"attach", &GameAddrs::attachCodeAddr, {attachOrig10, attachOrig101}};
// The site of the carry patch.
inline constexpr GameCode carry{"carry", &GameAddrs::carryCodeAddr, carryClear};

// The weapons of the game's first weapon cheat at fixed::wpModelSites and fixed::wpItemSites:
// their model ids and weapon ids.
inline constexpr std::array<std::int32_t, 10> origWpModels{331, 336, 344, 346, 349,
                                                           352, 355, 357, 359, 365};
inline constexpr std::array<std::uint8_t, 10> origWpItems{1, 5, 18, 22, 25, 28, 30, 33, 35, 41};

}  // namespace origcode

// Every site above, for seeding a game and for the tests.
std::span<const GameCode> gameCodeSites();

}  // namespace quarnel
