// The table of the game addresses the trainer uses, both versions: the one place each of
// them is written. Included several times with the GAME_ macros defined for what the includer
// builds (a macro it leaves undefined drops its rows); read by the build as well, which turns
// every row of the address set into the assembler's definitions "NAME_10" and "NAME_101"
// (cmake/x86code_gen.cmake) for the sources in src/game/x86.
//
// The address set (gameaddrs.h), whose members ChangeVersion fills from the two columns:
//   GAME_ADDR(name, v10, v101)                        a member of the address set
//   GAME_ADDR_IN(array, index, v10, v101)             an element of one of its arrays
//   GAME_BLOCK(name, v10, v101, block, kind, length)  a member where the trainer writes its own
//                                                     bytes: also the block named `block` of the
//                                                     layout table (gameblocks.h), of that kind
//                                                     and length; length `assembled` takes the
//                                                     size of the block the x86 sources place
//                                                     at that address
//   GAME_BLOCK_IN(array, index, v10, v101, block, kind, length)
// Beside the set, the constants fixed::name (VersionedAddr, gameaddrs.h), which resolve
// through the set (gameAddrs.at(fixed::moneyAddr)):
//   GAME_MOVED(name, v10, ofsN)                       a 1.0 address that 1.01 moves by the
//                                                     version offset verOfsN
//   GAME_MOVED_IN(array, index, v10, ofsN)            an element of the array fixed::array, its
//                                                     indices 0 up (gameaddrs.h lists the arrays)
//   GAME_PAIR(name, v10, v101)                        one address for each version
//
// One row a line, the addresses in hex; 0 for a version that has no such place. Comments are
// whole lines. The layout table keeps the order of the blocks here. A member is 0 before the
// first version change unless gameaddrs.cpp lists it among those that start at 1.0's address;
// a fixed address resolves to its 1.0 address until then.
// (No include guard: each includer expands the rows its own way.)

#ifndef GAME_ADDR
#define GAME_ADDR(...)
#endif
#ifndef GAME_ADDR_IN
#define GAME_ADDR_IN(...)
#endif
#ifndef GAME_BLOCK
#define GAME_BLOCK(...)
#endif
#ifndef GAME_BLOCK_IN
#define GAME_BLOCK_IN(...)
#endif
#ifndef GAME_MOVED
#define GAME_MOVED(...)
#endif
#ifndef GAME_MOVED_IN
#define GAME_MOVED_IN(...)
#endif
#ifndef GAME_PAIR
#define GAME_PAIR(...)
#endif

// --- Player, camera and world data --------------------------------------------------------------
GAME_ADDR(playerPedAddr, 0xB7CD98, 0xB7F418)
// The game's other pointer to the player's ped (kPlayerPedAltAddr).
GAME_ADDR(playerPedAltAddr, 0xB6F5F0, 0xB71C70)
GAME_ADDR(playerVehAddr, 0xBA18FC, 0xBA3F7C)
GAME_ADDR(posEntityAddr, 0xB6F3B8, 0xB71A38)
GAME_ADDR(camHeadingAddr, 0xB6F258, 0xB718D8)
GAME_ADDR(camPitchAddr, 0xB6F248, 0xB718C8)
GAME_ADDR(cheatCountAddr, 0xB79044, 0xB7B6C4)
GAME_ADDR(cheatUsedAddr, 0x96918C, 0x96B80C)
GAME_ADDR(radarBlipsAddr, 0xBA8714, 0xBAAD94)
GAME_ADDR(gravityAddr, 0x863984, 0x8649AC)
// What the code cave keeps at zero or full: the N.O.E. height, the RC plane's fuel, the Cop and
// Pimp mission's timer and two values, the spook-o-meter's two values, the eating counter.
GAME_ADDR(noeHeightAddr, 0xA50E84, 0xA53504)
GAME_ADDR(rcFuelAddr, 0xA48A4B, 0xA4B0CB)
GAME_ADDR(pimpValueAddrA, 0xA48A40, 0xA4B0C0)
GAME_ADDR(pimpValueAddrB, 0xA489E4, 0xA4B064)
GAME_ADDR(pimpValueAddrC, 0xA48AB0, 0xA4B130)
GAME_ADDR(spookAddrA, 0xA50A78, 0xA530F8)
GAME_ADDR(spookAddrB, 0xA51344, 0xA539C4)
GAME_ADDR(eatValueAddr, 0xA4A3E8, 0xA4CA68)
// The multiplayer client's table of players and the pointer to the game's vehicle pool, which
// its rows read; the client runs on 1.0 only.
GAME_ADDR(playerTableAddr, 0xB7D0B8, 0)
GAME_ADDR(vehiclePoolAddr, 0xB74494, 0)

// --- Game code sites that cheats patch or hook ---------------------------------------------------
GAME_ADDR(oneHitKillAddr, 0x4B331F, 0x4B339F)
GAME_ADDR(megaPunchAddr, 0x4B3E23, 0x4B3EA3)
GAME_ADDR(infRunAddr, 0x60A5AA, 0x60ADCA)
GAME_ADDR(clockCodeAddr, 0x52CF53, 0x4BC303)
GAME_ADDR(bulletproofAddrA, 0x6A7682, 0x6A7EA2)
GAME_ADDR(bulletproofAddrB, 0x6D7CCE, 0x6D84FE)
GAME_ADDR(infNitroAddrA, 0x6A3FFA, 0x6A481A)
GAME_ADDR(infNitroAddrB, 0x6A3FB9, 0x6A47D9)
GAME_ADDR(explodeAddr, 0x6D8061, 0x6D8891)
GAME_ADDR(taxiNitroAddr, 0x6B199A, 0x6B21BA)
GAME_ADDR(accuracyAddr, 0x62A4DE, 0x62ACFE)
GAME_ADDR_IN(recruitAddrA, 1, 0x5E8C5F, 0x4E0260)
GAME_ADDR_IN(recruitAddrA, 2, 0x5E8C16, 0x4E01AB)
GAME_ADDR_IN(recruitAddrA, 3, 0x5E8C3F, 0x4E0214)
GAME_ADDR_IN(recruitAddrB, 1, 0x5E8C68, 0x4E0273)
GAME_ADDR_IN(recruitAddrB, 2, 0x5E8C1F, 0x4E01CA)
GAME_ADDR_IN(recruitAddrB, 3, 0x5E8C48, 0x4E022B)
GAME_ADDR(healthHookAddr, 0x58929E, 0x589A6E)
GAME_ADDR(camAlignAddrA, 0x5227C7, 0x522C67)
GAME_ADDR(camAlignAddrB, 0x5225DD, 0x522A7D)
GAME_ADDR(camDistTestAddr, 0x528B3D, 0x528FDD)
GAME_ADDR(camDistCodeBAddr, 0x528FDD, 0x52947D)
GAME_ADDR(targetHookAddr, 0x583DA4, 0x499495)
GAME_ADDR(caveHookAddr, 0x542FC5, 0x543465)
GAME_ADDR(caveByteAddr, 0x542F49, 0x5433E9)
GAME_ADDR(spawnHookAddr, 0x53BF9C, 0x53C43C)
// The spawn routine's game side: the game's vehicle creation routine (the model its one stack
// argument) and the byte that the instruction under the spawn hook loads.
GAME_ADDR(spawnCreateAddr, 0x43A0B0, 0x43A130)
GAME_ADDR(spawnHookDataAddr, 0xB7CB48, 0xB7F1C8)
GAME_ADDR(carryCodeAddr, 0x5E7ED6, 0x5E86F6)
GAME_ADDR(attachCodeAddr, 0x60D869, 0x541962)
// The operands the factor toggles redirect to a Single of ours: the mega jump's and the bike
// jump's multiplication, the perfect handling's operand.
GAME_ADDR(jumpMulAddr, 0x679C52, 0x67A472)
GAME_ADDR(bikeJumpMulAddr, 0x6C043F, 0x6C0C5F)
GAME_ADDR(handlingOperandAddr, 0x6B286C, 0x6B308C)

// The game executable's code section, its free tail included, where the trainer's blocks lie:
// no field of the game's data or objects lies in it, so the gate writes there only code and
// blocks.
GAME_PAIR(codeSectionStart, 0x401000, 0x401000)
GAME_PAIR(codeSectionEnd, 0x858000, 0x858000)

// --- Free game memory: the trainer's own code blocks, switches and values ------------------------
// The code cave with its switches in front; the freeze data lie behind the HUD's variables, so
// that the HUD's positions and what the freeze holds never share a byte (1.01 has no in-vehicle
// byte).
GAME_BLOCK(flyZAddr, 0x857454, 0x857591, flyZ, value, 4)
GAME_BLOCK(eatFlagAddr, 0x857458, 0x857595, eatFlag, switchByte, 1)
GAME_BLOCK(spookFlagAddr, 0x857459, 0x857596, spookFlag, switchByte, 1)
GAME_BLOCK(pimpFlagAddr, 0x85745A, 0x857597, pimpFlag, switchByte, 1)
GAME_BLOCK(killAimFlagAddr, 0x85745B, 0x857598, killAimFlag, switchByte, 1)
GAME_BLOCK(rcFuelFlagAddr, 0x85745C, 0x857599, rcFuelFlag, switchByte, 1)
GAME_BLOCK(noeFlagAddr, 0x85745D, 0x85759A, noeFlag, switchByte, 1)
GAME_BLOCK(flyFlagAddr, 0x85745E, 0x85759B, flyFlag, switchByte, 1)
GAME_BLOCK(caveAddr, 0x857460, 0x85759D, cave, cave, assembled)
GAME_BLOCK(freezeFlagAddr, 0x857610, 0x857714, freezeFlag, switchByte, 1)
GAME_BLOCK(inVehicleAddr, 0x857611, 0, inVehicle, freezeData, 1)
GAME_BLOCK(frozenEntAddr, 0x857612, 0x857715, frozenEnt, freezeData, 4)
GAME_BLOCK(frozenPosAddr, 0x857616, 0x857719, frozenPos, freezeData, 12)
// The hook routines and the health switch, each in bytes of its own: no routine shares a byte
// with the cave or with another block, in either version.
GAME_BLOCK(healthFlagAddr, 0x8E2F2C, 0x85772D, healthFlag, switchByte, 1)
GAME_BLOCK(healthCaveAddr, 0x8E2F2F, 0x857730, healthCave, routine, assembled)
GAME_BLOCK(explodeCaveAddr, 0x857650, 0x8576B0, explodeCave, routine, assembled)
GAME_BLOCK(oneHitCaveAddr, 0x8E2F6E, 0x8576D0, oneHitCave, routine, assembled)
GAME_BLOCK(targetCaveAddr, 0x857670, 0x857777, targetCave, routine, assembled)
// The spawn routine, written over a stretch of the game's own code, and its
// request cell: the model the routine hands to the game's creation routine (0: none).
GAME_BLOCK(spawnCaveAddr, 0x4ABB64, 0x4ABBE4, spawnCave, routine, assembled)
GAME_BLOCK(spawnRequestAddr, 0x1301000, 0x1301000, spawnRequest, value, 4)
// The camera: the two distances and their blocks, in spare bytes of their own behind the freeze
// data (1.0) and the HUD's variables (1.01), so that the cave, which never leaves the game once
// in, does not keep the camera's distance from being controlled; the two Singles the alignment
// stores into.
GAME_BLOCK(camDistVehAddr, 0x857624, 0x857808, camDistVeh, value, 4)
GAME_BLOCK(camDistFootAddr, 0x857628, 0x85780C, camDistFoot, value, 4)
GAME_BLOCK(camDistCaveAAddr, 0x85762C, 0x857810, camDistCaveA, cameraBlock, assembled)
GAME_BLOCK(camDistCaveBAddr, 0x85763C, 0x857820, camDistCaveB, cameraBlock, assembled)
GAME_BLOCK(camAlignValueAddrA, 0x8E2F60, 0x8E5400, camAlignA, value, 4)
GAME_BLOCK(camAlignValueAddrB, 0x8E2F64, 0x8E5404, camAlignB, value, 4)
// The factors: the jumps' in spare places of the game's code; 1.01 reads the mega-punch factor
// where it is written, among the spare Singles of the camera alignment. The others lie in spare
// bytes of their own, clear of the cave and of the one-hit routine, which stay in the game once
// written: a factor written beside them never changes live code.
GAME_BLOCK(jumpFactorAddr, 0x5DF905, 0x67A876, jumpFactor, factor, 4)
GAME_BLOCK(bikeJumpFactorAddr, 0x5DF909, 0x67A87A, bikeJumpFactor, factor, 4)
GAME_BLOCK(punchFactorAddr, 0x857668, 0x8E5420, punchFactor, factor, 4)
GAME_BLOCK(handlingAddr, 0x857664, 0x8576C4, handling, factor, 4)
// The HUD's 25 variables (Singles; 23, the radio station's X, a 32-bit integer) that the
// redirected HUD code reads: in the spare bytes behind the move-on-target routine, clear of
// the cave, its freeze data and the camera and one-hit blocks. An element's X and Y lie side
// by side and are one block of 8 bytes, written at once, so that the game never draws an
// element at a new X and its old Y; the Y of such a pair is an address of the set alone.
GAME_BLOCK_IN(hudVarAddr, 0, 0x8575AC, 0x8577A4, hudVar0, value, 8)
GAME_ADDR_IN(hudVarAddr, 1, 0x8575B0, 0x8577A8)
GAME_BLOCK_IN(hudVarAddr, 2, 0x8575B4, 0x8577AC, hudVar2, value, 8)
GAME_ADDR_IN(hudVarAddr, 3, 0x8575B8, 0x8577B0)
GAME_BLOCK_IN(hudVarAddr, 4, 0x8575BC, 0x8577B4, hudVar4, value, 8)
GAME_ADDR_IN(hudVarAddr, 5, 0x8575C0, 0x8577B8)
GAME_BLOCK_IN(hudVarAddr, 6, 0x8575C4, 0x8577BC, hudVar6, value, 8)
GAME_ADDR_IN(hudVarAddr, 7, 0x8575C8, 0x8577C0)
GAME_BLOCK_IN(hudVarAddr, 8, 0x8575CC, 0x8577C4, hudVar8, value, 8)
GAME_ADDR_IN(hudVarAddr, 9, 0x8575D0, 0x8577C8)
GAME_BLOCK_IN(hudVarAddr, 10, 0x8575D4, 0x8577CC, hudVar10, value, 8)
GAME_ADDR_IN(hudVarAddr, 11, 0x8575D8, 0x8577D0)
GAME_BLOCK_IN(hudVarAddr, 12, 0x8575DC, 0x8577D4, hudVar12, value, 8)
GAME_ADDR_IN(hudVarAddr, 13, 0x8575E0, 0x8577D8)
GAME_BLOCK_IN(hudVarAddr, 14, 0x8575E4, 0x8577DC, hudVar14, value, 8)
GAME_ADDR_IN(hudVarAddr, 15, 0x8575E8, 0x8577E0)
GAME_BLOCK_IN(hudVarAddr, 16, 0x8575EC, 0x8577E4, hudVar16, value, 4)
GAME_BLOCK_IN(hudVarAddr, 17, 0x8575F0, 0x8577E8, hudVar17, value, 8)
GAME_ADDR_IN(hudVarAddr, 18, 0x8575F4, 0x8577EC)
GAME_BLOCK_IN(hudVarAddr, 19, 0x8575F8, 0x8577F0, hudVar19, value, 4)
GAME_BLOCK_IN(hudVarAddr, 20, 0x8575FC, 0x8577F4, hudVar20, value, 8)
GAME_ADDR_IN(hudVarAddr, 21, 0x857600, 0x8577F8)
GAME_BLOCK_IN(hudVarAddr, 22, 0x857604, 0x8577FC, hudVar22, value, 4)
GAME_BLOCK_IN(hudVarAddr, 23, 0x857608, 0x857800, hudVar23, value, 8)
GAME_ADDR_IN(hudVarAddr, 24, 0x85760C, 0x857804)

// --- Beside the set: the game's data and code the trainer reads and writes -----------------------
// Each row in the order and words of its group; values are 32 bits unless said.
// The code the mission-timer toggle and the armour toggle patch; collectables and statistics
// that rows set, the game's completion (Single), the money.
GAME_MOVED(missionTimerAddr, 0x44CB56, ofs1)
GAME_MOVED(armorCodeAddr, 0x4AD5C7, ofs1)
GAME_MOVED(tagsAddr, 0xA9AD74, ofs0)
GAME_MOVED(oystersAddr, 0xB791EC, ofs0)
GAME_MOVED(snapshotsAddr, 0xB791BC, ofs0)
GAME_MOVED(horseshoesAddr, 0xB791E4, ofs0)
GAME_MOVED(completionAddr, 0xB79380, ofs0)
// The money; the money the game shows lies 4 bytes further.
GAME_MOVED(moneyAddr, 0xB7CE50, ofs0)
GAME_MOVED(staminaAddr, 0xB793D8, ofs0)
GAME_MOVED(gamblingAddr, 0xB794C4, ofs0)
GAME_MOVED(lungAddr, 0xB791A4, ofs0)

// The player's run speed (Single): the fast run and the swim key write it, 0.0 gives the
// game's own speed back.
GAME_MOVED(runSpeedAddr, 0xB7CDB8, ofs0)

// Mission values the continuous effects hold: the firefighter mission's level and the value
// beside it (32 bits each), the timer of the Cop and the Pimp (32 bits).
GAME_MOVED(firefighterAddr, 0xA519B4, ofs0)
GAME_MOVED(pimpTimerAddr, 0xA51A58, ofs0)
// The four values of the signal in the mission "Air Raid" (32 bits each).
GAME_MOVED_IN(airRaidSignalAddrs, 0, 0xA48E8C, ofs0)
GAME_MOVED_IN(airRaidSignalAddrs, 1, 0xA48E90, ofs0)
GAME_MOVED_IN(airRaidSignalAddrs, 2, 0xA48E94, ofs0)
GAME_MOVED_IN(airRaidSignalAddrs, 3, 0xA48E98, ofs0)

// The game's block of cheat flags (84 bytes, one flag a cheat).
GAME_MOVED(cheatFlagsAddr, 0x969130, ofs0)

// The game's first weapon cheat ("LXGIWYL") in its code: for each of its ten weapons the
// model operand (32 bits) and the weapon id operand (a byte).
GAME_MOVED_IN(wpModelSites, 0, 0x4385B3, ofs1)
GAME_MOVED_IN(wpModelSites, 1, 0x4385BF, ofs1)
GAME_MOVED_IN(wpModelSites, 2, 0x4385CB, ofs1)
GAME_MOVED_IN(wpModelSites, 3, 0x4385D7, ofs1)
GAME_MOVED_IN(wpModelSites, 4, 0x4385E3, ofs1)
GAME_MOVED_IN(wpModelSites, 5, 0x4385EF, ofs1)
GAME_MOVED_IN(wpModelSites, 6, 0x4385FB, ofs1)
GAME_MOVED_IN(wpModelSites, 7, 0x438607, ofs1)
GAME_MOVED_IN(wpModelSites, 8, 0x438616, ofs1)
GAME_MOVED_IN(wpModelSites, 9, 0x438622, ofs1)
GAME_MOVED_IN(wpItemSites, 0, 0x43863A, ofs1)
GAME_MOVED_IN(wpItemSites, 1, 0x438651, ofs1)
GAME_MOVED_IN(wpItemSites, 2, 0x438668, ofs1)
GAME_MOVED_IN(wpItemSites, 3, 0x43867F, ofs1)
GAME_MOVED_IN(wpItemSites, 4, 0x438696, ofs1)
GAME_MOVED_IN(wpItemSites, 5, 0x4386B0, ofs1)
GAME_MOVED_IN(wpItemSites, 6, 0x4386C7, ofs1)
GAME_MOVED_IN(wpItemSites, 7, 0x4386DE, ofs1)
GAME_MOVED_IN(wpItemSites, 8, 0x4386F8, ofs1)
GAME_MOVED_IN(wpItemSites, 9, 0x438712, ofs1)

// 1 (32 bits) while a mission runs.
GAME_MOVED(onMissionAddr, 0xA49FC4, ofs0)

// The missions' and side jobs' variables the mission rows write (32 bits unless said), among
// them game statistics. The Freight level and the value beside it; the truck level and the
// statistic "Number of Truck missions passed"; the quarry level; the boxes of "Robbing Uncle
// Sam", which are the RC Goblins of "New Model Army" too; the Ammu-Nation points; the boxes
// of "Catalyst" and the value beside them; the scare of "Fender Ketchup".
GAME_MOVED(freightLevelAddr, 0xA49BEC, ofs0)
GAME_MOVED(freightValueAddr, 0xA48B68, ofs0)
GAME_MOVED(truckLevelAddr, 0xA518DC, ofs0)
GAME_MOVED(truckPassedStatAddr, 0xB790A4, ofs0)
GAME_MOVED(quarryLevelAddr, 0xA5190C, ofs0)
GAME_MOVED(missionCountAddr, 0xA48B5C, ofs0)
GAME_MOVED(ammuPointsAddr, 0xA51858, ofs0)
GAME_MOVED(catalystBoxesAddr, 0xA48AA8, ofs0)
GAME_MOVED(catalystValueAddr, 0xA504C0, ofs0)
GAME_MOVED(scareAddr, 0xA50F00, ofs0)
// Valet parking: the pointer to the job's object (fixed::valetLevelField its level), a
// value, and the statistic "Most cars parked on 'Valet Parking'".
GAME_MOVED(valetObjectAddr, 0xA8B42C, ofs0)
GAME_MOVED(valetValueAddr, 0xA54434, ofs0)
GAME_MOVED(valetParkedStatAddr, 0xB790DC, ofs0)
// Pimping: two levels and the statistic "Pimping level".
GAME_MOVED(pimpLevelAddrA, 0xA489E6, ofs0)
GAME_MOVED(pimpLevelAddrB, 0xA48A24, ofs0)
GAME_MOVED(pimpLevelStatAddr, 0xB79168, ofs0)
// Taxi: two passenger counts, the statistic "Passengers dropped off", two values beside them.
GAME_MOVED(taxiPassengersAddrA, 0xA49C30, ofs0)
GAME_MOVED(taxiPassengersAddrB, 0xA51978, ofs0)
GAME_MOVED(taxiPassengersStatAddr, 0xB79078, ofs0)
GAME_MOVED(taxiValueAddrA, 0xA48B28, ofs0)
GAME_MOVED(taxiValueAddrB, 0xA48B2C, ofs0)
// Vigilante: three values; paramedic: the level.
GAME_MOVED(vigilanteAddrA, 0xA48A2C, ofs0)
GAME_MOVED(vigilanteLevelAddr, 0xA519EC, ofs0)
GAME_MOVED(vigilanteAddrC, 0xA519DC, ofs0)
GAME_MOVED(paramedicLevelAddr, 0xA519AC, ofs0)
// The races "8-Track" and "Dirt Track": the place and the laps left.
GAME_MOVED(racePlaceAddr, 0xA48DD0, ofs0)
GAME_MOVED(raceLapsAddr, 0xA48CF4, ofs0)
// The schools: each test's score (32 bits), the medal words and bytes, the byte of tests done.
GAME_MOVED_IN(drivingSchoolScores, 0, 0xA49B0C, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 1, 0xA49B04, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 2, 0xA49AE8, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 3, 0xA49AE0, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 4, 0xA49AD8, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 5, 0xA49AFC, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 6, 0xA49ACC, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 7, 0xA49AF4, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 8, 0xA49AD0, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 9, 0xA49AF8, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 10, 0xA49AF0, ofs0)
GAME_MOVED_IN(drivingSchoolScores, 11, 0xA49AE4, ofs0)
GAME_MOVED(drivingSchoolDoneAddr, 0xA49A34, ofs0)
// Bike school: 6 scores, 4 bytes apart; 19 medals, 4 bytes apart; the tests done.
GAME_MOVED(bikeSchoolScoresAddr, 0xA4BB30, ofs0)
GAME_MOVED(bikeSchoolMedalsAddr, 0xA4BB48, ofs0)
GAME_MOVED(bikeSchoolDoneAddr, 0xA4BB28, ofs0)
// Flying school: 10 scores, 4 bytes apart; the tests done. Boat school: the tests done, 5
// time words, 15 medal bytes 4 apart.
GAME_MOVED(flyingSchoolScoresAddr, 0xA4B7B8, ofs0)
GAME_MOVED(flyingSchoolDoneAddr, 0xA4B7E0, ofs0)
GAME_MOVED(boatSchoolDoneAddr, 0xA4B808, ofs0)
GAME_MOVED(boatSchoolTimesAddr, 0xA4B80C, ofs0)
GAME_MOVED(boatSchoolMedalsAddr, 0xA4B828, ofs0)
// The scores the add rows raise: dance points, the lowrider challenge, the burglar's items,
// Kickstart, the basketball challenge, "Beefy Baron" (32 bits each).
GAME_MOVED(danceScoreAddr, 0xA4EC20, ofs0)
GAME_MOVED(lowriderScoreAddr, 0xA4A948, ofs0)
GAME_MOVED(burglarItemsAddr, 0xA48A20, ofs0)
GAME_MOVED(kickstartScoreAddr, 0xA51A78, ofs0)
GAME_MOVED(basketScoreAddr, 0xA4B770, ofs0)
GAME_MOVED(baronScoreAddr, 0x96A17C, ofs0)
// The statistic "Total fires extinguished".
GAME_MOVED(firesStatAddr, 0xB79084, ofs0)

// The game's options to steer and to fly with the mouse (a byte each, 1 = on).
GAME_MOVED(steerWithMouseAddr, 0xC1CC02, ofs2)
GAME_MOVED(flyWithMouseAddr, 0xC1CC03, ofs2)

// The game's help box: a 32-bit value and the state byte, the text shown before, the text.
GAME_MOVED(helpBoxState, 0xBAA470, ofs0)
GAME_MOVED(helpBoxShown, 0xBAA474, ofs0)
GAME_MOVED(helpBoxLast, 0xBAA610, ofs0)
GAME_MOVED(helpBoxText, 0xBAA7A0, ofs0)

// The game's current interior beside the ped's own (32 bits each), and the value cleared when
// the player is taken outdoors (interior 0).
GAME_MOVED_IN(interiorAddrs, 0, 0x8E3EF8, ofs0)
GAME_MOVED_IN(interiorAddrs, 1, 0x965554, ofs0)
GAME_MOVED_IN(interiorAddrs, 2, 0xB72914, ofs0)
GAME_MOVED(outdoorResetAddr, 0xB7C484, ofs0)
// The camera's position (three Singles).
GAME_MOVED(cameraPosAddr, 0xB6F2E4, ofs0)

// The player: maximal health (Single), the wanted level's ceiling (byte) and the chaos it
// takes to reach it (32 bits), the camera sway's strength (byte, 0 while the swaying is off).
GAME_MOVED(maxHealthAddr, 0xB793E0, ofs0)
GAME_PAIR(maxStarsAddr, 0x8CDEE4, 0x8CFA3C)
GAME_PAIR(chaosLimitAddr, 0x8CDEE8, 0x8CFA40)
GAME_MOVED(camSwayAddr, 0xB7CDDC, ofs0)

// Flags the peds' attack toggles switch: the peds attack the player; they attack each other
// (the "With Weapon" choice while they attack the player).
GAME_MOVED(pedsAttackYouAddr, 0x969158, ofs0)
GAME_MOVED(pedsAttackEachOtherAddr, 0x96913E, ofs0)

// The progress (0..100, its low byte) of the six girlfriends, 4 bytes apart, in the two
// places the game keeps it.
GAME_MOVED(girlProgressAddr, 0xA49EFC, ofs0)
GAME_MOVED(girlProgressAddr2, 0xB79210, ofs0)
// The girlfriend's fun (Single) and excitement (32 bits; a place of 1.0 only), the gym's
// status counters (16 bytes, in pages the game keeps read-only), the two unique-jump counters
// (32 bits each).
GAME_MOVED(girlFunAddr, 0xA52D50, ofs0)
GAME_PAIR(girlExcitementAddr, 0xA4AC64, 0)
GAME_PAIR(gymStatusAddr, 0xA4ECE4, 0xA51364)
GAME_MOVED_IN(uniqueJumpsAddrs, 0, 0xB79060, ofs0)
GAME_MOVED_IN(uniqueJumpsAddrs, 1, 0xB79064, ofs0)

// The camera: its zoom mode in a vehicle and on foot (32 bits, 1..3), the milliseconds up to
// the free camera (Single), night and thermal vision (a byte each, 1 = on), the moon's size
// (32 bits).
GAME_MOVED(zoomModeVehAddr, 0xB6F0DC, ofs0)
GAME_MOVED(zoomModeFootAddr, 0xB6F0F0, ofs0)
GAME_MOVED(freeCameraTimeAddr, 0xB6FDC8, ofs0)
GAME_MOVED(visionAddr, 0xC402B8, ofs2)
GAME_MOVED(moonSizeAddr, 0x8D4B60, ofs8)

// The three pedestrian models of the game's cheat "BLUESUEDESHOES": operands (32 bits) in its
// code.
GAME_MOVED_IN(suedeShoesModelSites, 0, 0x439209, ofs1)
GAME_MOVED_IN(suedeShoesModelSites, 1, 0x439211, ofs1)
GAME_MOVED_IN(suedeShoesModelSites, 2, 0x439219, ofs1)
// A byte of the game's code that the walk rows make a short jump (0xEB) before they change
// the player's walk style.
GAME_MOVED(walkCodeAddr, 0x609A4A, ofs4)

// The pointer to the player's wanted record (wanted:: fields of gamelayout.h).
GAME_MOVED(wantedRecordAddr, 0xB7CD9C, ofs0)

// The clock: day of the week (1 = Sunday .. 7 = Saturday), minute, hour (bytes) and the
// milliseconds of a game minute (32 bits).
GAME_MOVED(clockDayAddr, 0xB7014E, ofs0)
GAME_MOVED(clockMinuteAddr, 0xB70152, ofs0)
GAME_MOVED(clockHourAddr, 0xB70153, ofs0)
GAME_MOVED(clockSpeedAddr, 0xB7015C, ofs0)
// The statistic "Days passed in game" (32 bits).
GAME_MOVED(daysPassedAddr, 0xB79038, ofs0)

// The weather: the id held while the clock is frozen (16 bits, 0xFFFF = none held) and the
// two fields the game's weather is in (32 bits each; the first is the one shown).
GAME_MOVED(heldWeatherAddr, 0xC81318, ofs2)
GAME_MOVED(weatherAddr2, 0xC8131C, ofs2)
GAME_MOVED(weatherAddr, 0xC81320, ofs2)

// The world: the game speed factor (Single), the most vehicles on the roads (an operand byte
// of the game's code), the most pedestrians (byte), the speed at which trains leave their
// rails (Single), the blackout switch (32 bits, 1 while the blackout is on) and its strength
// (32 bits). The blackout's two values lie in the world data that moves by verOfs2 in 1.01.
GAME_MOVED(gameSpeedAddr, 0xB7CB64, ofs0)
GAME_MOVED(maxCarsAddr, 0x434224, ofs1)
GAME_PAIR(maxPedsAddr, 0x8D2538, 0x8D4900)
GAME_PAIR(derailSpeedAddr, 0x8D4944, 0x8D6D0C)
GAME_MOVED(blackoutSwitchAddr, 0xC402C4, ofs2)
GAME_MOVED(blackoutPowerAddr, 0x8D5204, ofs2)

// The game's screen width in pixels (32 bits), from which the radio station's place on the
// HUD is measured.
GAME_MOVED(screenWidthAddr, 0xC17044, ofs2)

// The HUD shown (byte: 1 as in a new game, 0 hidden) and the strength of the motion blur
// (byte: 0x24 as in a new game, 0 none).
GAME_MOVED(hudShownAddr, 0xA444A0, ofs0)
GAME_MOVED(motionBlurAddr, 0x8D5104, ofs8)

// The game's 16 train types, by the trainer's type index (freight trains 1..6, passenger
// trains 1..7, trams 1..3): records of 0x40 bytes whose first 15 dwords are the models of
// the cars (0: none).
GAME_MOVED_IN(trainTypeAddrs, 0, 0x8D44F8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 1, 0x8D45B8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 2, 0x8D4678, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 3, 0x8D4778, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 4, 0x8D47F8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 5, 0x8D4838, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 6, 0x8D4538, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 7, 0x8D4578, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 8, 0x8D45F8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 9, 0x8D4638, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 10, 0x8D46B8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 11, 0x8D47B8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 12, 0x8D48B8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 13, 0x8D46F8, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 14, 0x8D4738, ofs8)
GAME_MOVED_IN(trainTypeAddrs, 15, 0x8D4878, ofs8)

// The sites of the byte-patch toggles (game/gamecode.h holds the game's bytes there): the
// stopwatch, the robbery noise, the stingers, the jet pack's rise, the sweet health, leaving
// the car, burning, the water engine, the Mega-Tank's code and its four constants, the stars,
// the vertigo, the gangs' distance, the rise in the air, the rocket launcher, the rocket's,
// the grenade's and the cocktail's lifetimes, running indoors, the traffic making way; the
// Hot Coffee byte of the game's data.
GAME_MOVED(stopwatchAddr, 0x44CBAB, ofs1)
GAME_MOVED(robberyNoiseAddrA, 0x466B0D, ofs1)
GAME_MOVED(robberyNoiseAddrB, 0x466AB1, ofs1)
GAME_MOVED(stingersAddr, 0x466055, ofs1)
GAME_MOVED(jetPackRiseAddrA, 0x67F268, ofs4)
GAME_MOVED(jetPackRiseAddrB, 0x67E827, ofs4)
GAME_MOVED(sweetHealthAddr, 0x466E85, ofs1)
GAME_PAIR(leaveCarAddr, 0x6D1FDF, 0x6D280F)
GAME_PAIR(burnAddrA, 0x6A7166, 0x6A7986)
GAME_PAIR(burnAddrB, 0x6BBD44, 0x6BC564)
GAME_PAIR(burnAddrC, 0x6F1EC8, 0x6F26F8)
GAME_MOVED(waterEngineAddrA, 0x6A90C5, ofs4)
GAME_MOVED(waterEngineAddrB, 0x6CC303, ofs4)
GAME_MOVED(megaTankAddr, 0x6AED16, ofs4)
GAME_MOVED(megaTankValueAddrA, 0x871074, ofs5)
GAME_MOVED(megaTankValueAddrB, 0x871078, ofs5)
GAME_MOVED(megaTankValueAddrC, 0x87106C, ofs5)
GAME_MOVED(megaTankValueAddrD, 0x871070, ofs5)
GAME_MOVED(starsAddr, 0x58DD2C, ofs6)
GAME_MOVED(vertigoAddr, 0x524B3E, ofs7)
GAME_MOVED(gangDistanceAddr, 0x5FBB47, ofs4)
GAME_MOVED(airRiseAddr, 0x6D261D, ofs10)
GAME_MOVED(rpgAddr, 0x73DEA4, ofs10)
GAME_MOVED(rocketLifeAddr, 0x738093, ofs10)
GAME_MOVED(runIndoorsAddr, 0x688610, ofs4)
GAME_MOVED(grenadeLifeAddr, 0x737E17, ofs10)
GAME_MOVED(cocktailLifeAddr, 0x737F9C, ofs10)
GAME_PAIR(makeWayAddr, 0x6B2BB9, 0x6B2BB9)
GAME_MOVED(hotCoffeeAddr, 0xA4AC6C, ofs0)

// The game's HUD colour table: the entries of the stars, the health bar, the white texts, the
// money and vehicle name, the street name.
GAME_MOVED(starsColorAddr, 0xBAB244, ofs0)
GAME_MOVED(healthBarColorAddr, 0xBAB22C, ofs0)
GAME_MOVED(whiteTextColorAddr, 0xBAB23C, ofs0)
GAME_MOVED(moneyColorAddr, 0xBAB230, ofs0)
GAME_MOVED(streetNameColorAddr, 0xBAB238, ofs0)

// The HUD code's operands that read the coordinates of the elements the trainer moves
// (dispatcher/hud/hudlayout.cpp), per element and axis: the radar, the health bar, the armour
// bar, the clock, the weapon icon (and the operand of its second Y), the stars, the money, the
// height indicator, the street name, the vehicle name, the message, the oxygen bar, the radio
// station, whose operands move by verOfs9.
GAME_MOVED_IN(radarXSites, 0, 0x5834D4, ofs6)
GAME_MOVED_IN(radarXSites, 1, 0x58A79B, ofs6)
GAME_MOVED_IN(radarXSites, 2, 0x58A836, ofs6)
GAME_MOVED_IN(radarXSites, 3, 0x58A8E9, ofs6)
GAME_MOVED_IN(radarXSites, 4, 0x58A98A, ofs6)
GAME_MOVED_IN(radarXSites, 5, 0x58A469, ofs6)
GAME_MOVED_IN(radarYSites, 0, 0x583500, ofs6)
GAME_MOVED_IN(radarYSites, 1, 0x58A7C7, ofs6)
GAME_MOVED_IN(radarYSites, 2, 0x58A868, ofs6)
GAME_MOVED_IN(radarYSites, 3, 0x58A913, ofs6)
GAME_MOVED_IN(radarYSites, 4, 0x58A9C7, ofs6)
GAME_MOVED_IN(radarYSites, 5, 0x58A499, ofs6)
GAME_MOVED_IN(healthBarXSites, 0, 0x58EE87, ofs6)
GAME_MOVED_IN(healthBarYSites, 0, 0x58EE68, ofs6)
GAME_MOVED_IN(armorBarXSites, 0, 0x58EF59, ofs6)
GAME_MOVED_IN(armorBarYSites, 0, 0x58EF3A, ofs6)
GAME_MOVED_IN(clockXSites, 0, 0x58EC16, ofs6)
GAME_MOVED_IN(clockYSites, 0, 0x58EC04, ofs6)
GAME_MOVED_IN(weaponIconXSites, 0, 0x58F927, ofs6)
GAME_MOVED_IN(weaponIconXSites, 1, 0x58FA02, ofs6)
GAME_MOVED_IN(weaponIconYSites, 0, 0x58F913, ofs6)
GAME_MOVED_IN(weaponIconPlusYSites, 0, 0x58F9E6, ofs6)
GAME_MOVED_IN(starsXSites, 0, 0x58DD0F, ofs6)
GAME_MOVED_IN(starsYSites, 0, 0x58DFB3, ofs6)
GAME_MOVED_IN(starsYSites, 1, 0x58DDFC, ofs6)
GAME_MOVED_IN(moneyXSites, 0, 0x58F5FC, ofs6)
GAME_MOVED_IN(moneyYSites, 0, 0x58F5DC, ofs6)
GAME_MOVED_IN(heightXSites, 0, 0x58A5E2, ofs6)
GAME_MOVED_IN(heightXSites, 1, 0x58A6E6, ofs6)
GAME_MOVED_IN(heightYSites, 0, 0x58A60E, ofs6)
GAME_MOVED_IN(heightYSites, 1, 0x58A71E, ofs6)
GAME_MOVED_IN(streetNameYSites, 0, 0x58AE2E, ofs6)
GAME_MOVED_IN(vehicleNameXSites, 0, 0x58B149, ofs6)
GAME_MOVED_IN(vehicleNameYSites, 0, 0x58B135, ofs6)
GAME_MOVED_IN(messageYSites, 0, 0x58BBCB, ofs6)
GAME_MOVED_IN(oxygenBarXSites, 0, 0x58F11F, ofs6)
GAME_MOVED_IN(oxygenBarYSites, 0, 0x58F100, ofs6)
GAME_MOVED_IN(radioXSites, 0, 0x4E9FC6, ofs9)
GAME_MOVED_IN(radioYSites, 0, 0x4E9FD8, ofs9)

// The game's cheat bytes (in its block of cheat flags, fixed::cheatFlagsAddr) that toggles
// switch and the panel reads: invulnerability from bullets, infinite ammunition, aiming while
// driving, never hungry, infinite oxygen, invisible cars, all green lights, aggressive drivers,
// boats fly, cars fly, smash n' boom, nitro for all cars, vehicles float away when hit, reduced
// traffic, everyone armed, riot, recruit anyone (with three weapons), faster clock, swimming
// cars; those of the factor toggles: mega jump, mega punch, perfect handling, bike jump.
GAME_MOVED(bulletproofCheat, 0x96916D, ofs0)
GAME_MOVED(infiniteAmmoCheat, 0x969178, ofs0)
GAME_MOVED(driveByCheat, 0x969179, ofs0)
GAME_MOVED(neverHungryCheat, 0x969174, ofs0)
GAME_MOVED(infiniteOxygenCheat, 0x96916E, ofs0)
GAME_MOVED(invisibleCarsCheat, 0x96914B, ofs0)
GAME_MOVED(greenLightsCheat, 0x96914E, ofs0)
GAME_MOVED(aggressiveDriversCheat, 0x96914F, ofs0)
GAME_MOVED(boatsFlyCheat, 0x969153, ofs0)
GAME_MOVED(carsFlyCheat, 0x969160, ofs0)
GAME_MOVED(smashBoomCheat, 0x969164, ofs0)
GAME_MOVED(allNitroCheat, 0x969165, ofs0)
GAME_MOVED(floatAwayCheat, 0x969166, ofs0)
GAME_MOVED(reducedTrafficCheat, 0x96917A, ofs0)
GAME_MOVED(everyoneArmedCheat, 0x969140, ofs0)
GAME_MOVED(riotCheat, 0x969175, ofs0)
GAME_MOVED_IN(recruitCheats, 0, 0x96917C, ofs0)
GAME_MOVED_IN(recruitCheats, 1, 0x96917D, ofs0)
GAME_MOVED_IN(recruitCheats, 2, 0x96917E, ofs0)
GAME_MOVED(fasterClockCheat, 0x96913B, ofs0)
GAME_MOVED(swimmingCarsCheat, 0x969152, ofs0)
GAME_MOVED(megaJumpCheat, 0x96916C, ofs0)
GAME_MOVED(megaPunchCheat, 0x969173, ofs0)
GAME_MOVED(perfectHandlingCheat, 0x96914C, ofs0)
GAME_MOVED(bikeJumpCheat, 0x969161, ofs0)
// Those of the state toggles: never wanted, the two traffic colours, the peds armed while
// they attack the player.
GAME_MOVED(neverWantedCheat, 0x969171, ofs0)
GAME_MOVED(trafficColorCheat1, 0x969150, ofs0)
GAME_MOVED(trafficColorCheat2, 0x969151, ofs0)
GAME_MOVED(pedsArmedCheat, 0x96913F, ofs0)
// Those that only the panel reads (rows that type the cheat's code): cheap cars, fast cars,
// Elvis everywhere, the beach party, the ninja theme, the slut magnet, the funhouse theme,
// always midnight, the orange sky, gang members everywhere, gangs control the streets, the
// country traffic.
GAME_MOVED(cheapCarsCheat, 0x96915E, ofs0)
GAME_MOVED(fastCarsCheat, 0x96915F, ofs0)
GAME_MOVED(elvisCheat, 0x969157, ofs0)
GAME_MOVED(beachPartyCheat, 0x969159, ofs0)
GAME_MOVED(ninjaCheat, 0x96915C, ofs0)
GAME_MOVED(slutMagnetCheat, 0x96915D, ofs0)
GAME_MOVED(funhouseCheat, 0x969176, ofs0)
GAME_MOVED(midnightCheat, 0x969167, ofs0)
GAME_MOVED(orangeSkyCheat, 0x969168, ofs0)
GAME_MOVED(gangsEverywhereCheat, 0x96915A, ofs0)
GAME_MOVED(gangsControlCheat, 0x96915B, ofs0)
GAME_MOVED(countryTrafficCheat, 0x96917B, ofs0)

// Values of the game the state toggles switch: the camera sway under way, the air defence (0
// while it fires), the radar (0 while it shows), the walk on water (code), and the operand
// bytes of the game's code that hold the colours of the two traffic toggles (moving by
// verOfs11 and verOfs12).
GAME_MOVED(camSwayMotionAddr, 0xC73C58, ofs2)
GAME_MOVED(airDefenceAddr, 0xBB4A72, ofs0)
GAME_MOVED(radarHiddenAddr, 0xBAA3FB, ofs0)
GAME_MOVED(waterWalkAddr, 0x6C2759, ofs4)
GAME_MOVED_IN(trafficColorSites1, 0, 0x4C8539, ofs11)
GAME_MOVED_IN(trafficColorSites1, 1, 0x4C8541, ofs11)
GAME_MOVED_IN(trafficColorSites1, 2, 0x4C8545, ofs11)
GAME_MOVED_IN(trafficColorSites1, 3, 0x4C8548, ofs11)
GAME_MOVED_IN(trafficColorSites2, 0, 0x4C868D, ofs12)
GAME_MOVED_IN(trafficColorSites2, 1, 0x4C8694, ofs12)
GAME_MOVED_IN(trafficColorSites2, 2, 0x4C8697, ofs12)
GAME_MOVED_IN(trafficColorSites2, 3, 0x4C869A, ofs12)

// The game's text-draw slots the overlays write (records of 68 bytes): the speedometer, the
// vehicle health, the four coordinate lines (X, Y, Z, interior).
GAME_MOVED(speedoSlotAddr, 0xA9263C, ofs0)
GAME_MOVED(carHealthSlotAddr, 0xA92680, ofs0)
GAME_MOVED_IN(coordsSlotAddrs, 0, 0xA926C4, ofs0)
GAME_MOVED_IN(coordsSlotAddrs, 1, 0xA92708, ofs0)
GAME_MOVED_IN(coordsSlotAddrs, 2, 0xA9274C, ofs0)
GAME_MOVED_IN(coordsSlotAddrs, 3, 0xA92790, ofs0)

// The byte that is 1 while the game scans its user-track folder at every start (the
// playlist editor).
GAME_MOVED(mediaScanFlagAddr, 0xBA680D, ofs0)

// The game's table of the safe houses' garage slots (20 safe houses of 0x100 bytes), which the
// garage editor writes.
GAME_MOVED(garageSlotTableAddr, 0x96ABD8, ofs0)

// The statistics the statistics editor lists (resources/statstable.cpp) that no row above
// names, in its order: 32 bits each, integers or Singles; the pilot ranking takes two bytes.
// The one mirror: the game keeps the highest basketball score in a second place too.
// Player
GAME_MOVED(fatStat, 0xB793D4, ofs0)
GAME_MOVED(totalRespectStat, 0xB79480, ofs0)
GAME_MOVED(sexAppealStat, 0xB793E4, ofs0)
GAME_MOVED(muscleStat, 0xB793DC, ofs0)
GAME_MOVED(drivingSkillStat, 0xB790A0, ofs0)
GAME_MOVED(flyingSkillStat, 0xB7919C, ofs0)
GAME_MOVED(bikeSkillStat, 0xB791B4, ofs0)
GAME_MOVED(cyclingSkillStat, 0xB791B8, ofs0)
GAME_MOVED(pilotRankingStat, 0xB790C6, ofs0)
GAME_MOVED(timesDrownedStat, 0xB790C8, ofs0)
GAME_MOVED(hospitalVisitsStat, 0xB7903C, ofs0)
GAME_MOVED(girlfriendsStat, 0xB79100, ofs0)
GAME_MOVED(girlsDatedStat, 0xB79108, ofs0)
GAME_MOVED(successfulDatesStat, 0xB79110, ofs0)
GAME_MOVED(girlScoresStat, 0xB7910C, ofs0)
GAME_MOVED(prostitutesVisitedStat, 0xB79118, ofs0)
GAME_MOVED(mealsEatenStat, 0xB79140, ofs0)
GAME_MOVED(luckStat, 0xB791C4, ofs0)
// Money
GAME_MOVED(weaponBudgetStat, 0xB793B4, ofs0)
GAME_MOVED(fashionBudgetStat, 0xB793B8, ofs0)
GAME_MOVED(propertyBudgetStat, 0xB793BC, ofs0)
GAME_MOVED(repairBudgetStat, 0xB793C0, ofs0)
GAME_MOVED(tattooBudgetStat, 0xB793F8, ofs0)
GAME_MOVED(hairdressingBudgetStat, 0xB793FC, ofs0)
GAME_MOVED(prostituteBudgetStat, 0xB79404, ofs0)
GAME_MOVED(stripClubBudgetStat, 0xB79458, ofs0)
GAME_MOVED(carModificationBudgetStat, 0xB7945C, ofs0)
GAME_MOVED(foodBudgetStat, 0xB793D0, ofs0)
GAME_MOVED(totalShoppingBudgetStat, 0xB79478, ofs0)
GAME_MOVED(moneySpentGamblingStat, 0xB7940C, ofs0)
GAME_MOVED(moneyWonGamblingStat, 0xB79414, ofs0)
GAME_MOVED(biggestGamblingWinStat, 0xB79418, ofs0)
GAME_MOVED(biggestGamblingLossStat, 0xB7941C, ofs0)
GAME_MOVED(burglaryMoneyStat, 0xB79424, ofs0)
GAME_MOVED(largestBurglarySwagStat, 0xB79420, ofs0)
// Weapons
GAME_MOVED(pistolSkillStat, 0xB79494, ofs0)
GAME_MOVED(silencedPistolSkillStat, 0xB79498, ofs0)
GAME_MOVED(desertEagleSkillStat, 0xB7949C, ofs0)
GAME_MOVED(shotgunSkillStat, 0xB794A0, ofs0)
GAME_MOVED(sawnOffShotgunSkillStat, 0xB794A4, ofs0)
GAME_MOVED(combatShotgunSkillStat, 0xB794A8, ofs0)
GAME_MOVED(machinePistolSkillStat, 0xB794AC, ofs0)
GAME_MOVED(smgSkillStat, 0xB794B0, ofs0)
GAME_MOVED(ak47SkillStat, 0xB794B4, ofs0)
GAME_MOVED(m4SkillStat, 0xB794B8, ofs0)
GAME_MOVED(bulletsFiredStat, 0xB79018, ofs0)
GAME_MOVED(explosivesUsedStat, 0xB7901C, ofs0)
GAME_MOVED(bulletsThatHitStat, 0xB79020, ofs0)
// Crimes
GAME_MOVED(housesBurgledStat, 0xB7911C, ofs0)
GAME_MOVED(policeBribesStat, 0xB790F8, ofs0)
GAME_MOVED(stolenItemsSoldStat, 0xB79128, ofs0)
GAME_MOVED(starsAttainedStat, 0xB7902C, ofs0)
GAME_MOVED(starsEvadedStat, 0xB79030, ofs0)
GAME_MOVED(timesBustedStat, 0xB79034, ofs0)
GAME_MOVED(criminalsWastedStat, 0xB78EE0, ofs0)
GAME_MOVED(peopleWastedByOthersStat, 0xB79000, ofs0)
GAME_MOVED(peopleYouWastedStat, 0xB79004, ofs0)
GAME_MOVED(roadVehiclesDestroyedStat, 0xB79008, ofs0)
GAME_MOVED(boatsDestroyedStat, 0xB7900C, ofs0)
GAME_MOVED(aircraftDestroyedStat, 0xB79010, ofs0)
GAME_MOVED(propertyDamageStat, 0xB79014, ofs0)
GAME_MOVED(tiresPoppedStat, 0xB79024, ofs0)
GAME_MOVED(headshotsStat, 0xB79028, ofs0)
GAME_MOVED(firesStartedStat, 0xB79180, ofs0)
GAME_MOVED(totalLegitimateKillsStat, 0xB790E4, ofs0)
// Gangs
GAME_MOVED(territoriesTakenOverStat, 0xB791C8, ofs0)
GAME_MOVED(territoriesHeldStat, 0xB791D0, ofs0)
GAME_MOVED(mostTerritoriesHeldStat, 0xB791D4, ofs0)
GAME_MOVED(gangMembersRecruitedStat, 0xB791D8, ofs0)
GAME_MOVED(recruitsKilledStat, 0xB790AC, ofs0)
GAME_MOVED(enemyGangKilledStat, 0xB791DC, ofs0)
GAME_MOVED(friendlyGangKilledStat, 0xB791E0, ofs0)
// Achievements
GAME_MOVED(insaneJumpHeightStat, 0xB79050, ofs0)
GAME_MOVED(insaneJumpFlipsStat, 0xB79054, ofs0)
GAME_MOVED(insaneJumpRotationStat, 0xB79058, ofs0)
GAME_MOVED(lastDanceScoreStat, 0xB79090, ofs0)
// Missions
GAME_MOVED(missionAttemptsStat, 0xB79068, ofs0)
GAME_MOVED(missionsPassedStat, 0xB7906C, ofs0)
GAME_MOVED(vigilanteBestLevelStat, 0xB79094, ofs0)
GAME_MOVED(vigilanteKillsStat, 0xB79080, ofs0)
GAME_MOVED(firefighterBestLevelStat, 0xB7909C, ofs0)
GAME_MOVED(paramedicBestLevelStat, 0xB79098, ofs0)
GAME_MOVED(peopleSavedStat, 0xB7907C, ofs0)
GAME_MOVED(taxiCashStat, 0xB79074, ofs0)
GAME_MOVED(truckMoneyStat, 0xB790A8, ofs0)
GAME_MOVED(girlsPimpedStat, 0xB790CC, ofs0)
GAME_MOVED(pimpingMoneyStat, 0xB79410, ofs0)
GAME_MOVED(vehiclesExportedStat, 0xB79174, ofs0)
GAME_MOVED(packagesDeliveredStat, 0xB79088, ofs0)
GAME_MOVED(photographsTakenStat, 0xB790B8, ofs0)
GAME_MOVED(basketballBestStat, 0xB7917C, ofs0)
GAME_MOVED(shootingRangeLevelsStat, 0xB790D8, ofs0)
GAME_MOVED(bloodringKillsStat, 0xB790E8, ofs0)
GAME_MOVED(kickstartBestScoreStat, 0xB7916C, ofs0)
// Misc
GAME_MOVED(safehouseVisitsStat, 0xB79040, ofs0)
GAME_MOVED(vehicleRespraysStat, 0xB79048, ofs0)
GAME_MOVED(gymVisitsStat, 0xB79138, ofs0)
GAME_MOVED(basketballBestMirrorAddr, 0xA4B768, ofs0)

#undef GAME_ADDR
#undef GAME_ADDR_IN
#undef GAME_BLOCK
#undef GAME_BLOCK_IN
#undef GAME_MOVED
#undef GAME_MOVED_IN
#undef GAME_PAIR
