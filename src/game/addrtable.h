// The table of the game addresses the trainer uses, both versions: the one place each of
// them is written. Included several times with the GAME_ macros defined for what the includer
// builds; read by the build as well, which turns every row into the assembler's definitions
// "NAME_10" and "NAME_101" (cmake/x86code_gen.cmake) for the sources in src/game/x86.
//
//   GAME_ADDR(name, v10, v101)                        a member of the address set (gameaddrs.h)
//   GAME_ADDR_IN(array, index, v10, v101)             an element of one of its arrays
//   GAME_BLOCK(name, v10, v101, block, kind, length)  a member where the trainer writes its own
//                                                     bytes: also the block named `block` of the
//                                                     layout table (gameblocks.h), of that kind
//                                                     and length; length `assembled` takes the
//                                                     size of the block the x86 sources place
//                                                     at that address
//   GAME_BLOCK_IN(array, index, v10, v101, block, kind, length)
//
// One row a line, the addresses in hex; 0 for a version that has no such place. Comments are
// whole lines. The layout table keeps the order of the blocks here. A member is 0 before the
// first version change unless gameaddrs.cpp lists it among those that start at 1.0's address.
// (No include guard: each includer expands the rows its own way.)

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
// The hook routines and the health switch.
GAME_BLOCK(healthFlagAddr, 0x8E2F2C, 0x85772D, healthFlag, switchByte, 1)
GAME_BLOCK(healthCaveAddr, 0x8E2F2F, 0x857730, healthCave, routine, assembled)
GAME_BLOCK(explodeCaveAddr, 0x857561, 0x857691, explodeCave, routine, assembled)
GAME_BLOCK(oneHitCaveAddr, 0x8E2F6E, 0x8576D0, oneHitCave, routine, assembled)
GAME_BLOCK(targetCaveAddr, 0x857580, 0x857777, targetCave, routine, assembled)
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
// where it is written, among the spare Singles of the camera alignment, 0x8E2F70 is a spare
// place in 1.0's memory only.
GAME_BLOCK(jumpFactorAddr, 0x5DF905, 0x67A876, jumpFactor, factor, 4)
GAME_BLOCK(bikeJumpFactorAddr, 0x5DF909, 0x67A87A, bikeJumpFactor, factor, 4)
GAME_BLOCK(punchFactorAddr, 0x8E2F70, 0x8E5420, punchFactor, factor, 4)
GAME_BLOCK(handlingAddr, 0x857575, 0x8576A9, handling, factor, 4)
// The HUD's 25 variables (Singles; 23, the radio station's X, a 32-bit integer) that the
// redirected HUD code reads: in the spare bytes behind the move-on-target routine, clear of
// the cave, its freeze data and the camera and one-hit blocks.
GAME_BLOCK_IN(hudVarAddr, 0, 0x8575AC, 0x8577A4, hudVar0, value, 4)
GAME_BLOCK_IN(hudVarAddr, 1, 0x8575B0, 0x8577A8, hudVar1, value, 4)
GAME_BLOCK_IN(hudVarAddr, 2, 0x8575B4, 0x8577AC, hudVar2, value, 4)
GAME_BLOCK_IN(hudVarAddr, 3, 0x8575B8, 0x8577B0, hudVar3, value, 4)
GAME_BLOCK_IN(hudVarAddr, 4, 0x8575BC, 0x8577B4, hudVar4, value, 4)
GAME_BLOCK_IN(hudVarAddr, 5, 0x8575C0, 0x8577B8, hudVar5, value, 4)
GAME_BLOCK_IN(hudVarAddr, 6, 0x8575C4, 0x8577BC, hudVar6, value, 4)
GAME_BLOCK_IN(hudVarAddr, 7, 0x8575C8, 0x8577C0, hudVar7, value, 4)
GAME_BLOCK_IN(hudVarAddr, 8, 0x8575CC, 0x8577C4, hudVar8, value, 4)
GAME_BLOCK_IN(hudVarAddr, 9, 0x8575D0, 0x8577C8, hudVar9, value, 4)
GAME_BLOCK_IN(hudVarAddr, 10, 0x8575D4, 0x8577CC, hudVar10, value, 4)
GAME_BLOCK_IN(hudVarAddr, 11, 0x8575D8, 0x8577D0, hudVar11, value, 4)
GAME_BLOCK_IN(hudVarAddr, 12, 0x8575DC, 0x8577D4, hudVar12, value, 4)
GAME_BLOCK_IN(hudVarAddr, 13, 0x8575E0, 0x8577D8, hudVar13, value, 4)
GAME_BLOCK_IN(hudVarAddr, 14, 0x8575E4, 0x8577DC, hudVar14, value, 4)
GAME_BLOCK_IN(hudVarAddr, 15, 0x8575E8, 0x8577E0, hudVar15, value, 4)
GAME_BLOCK_IN(hudVarAddr, 16, 0x8575EC, 0x8577E4, hudVar16, value, 4)
GAME_BLOCK_IN(hudVarAddr, 17, 0x8575F0, 0x8577E8, hudVar17, value, 4)
GAME_BLOCK_IN(hudVarAddr, 18, 0x8575F4, 0x8577EC, hudVar18, value, 4)
GAME_BLOCK_IN(hudVarAddr, 19, 0x8575F8, 0x8577F0, hudVar19, value, 4)
GAME_BLOCK_IN(hudVarAddr, 20, 0x8575FC, 0x8577F4, hudVar20, value, 4)
GAME_BLOCK_IN(hudVarAddr, 21, 0x857600, 0x8577F8, hudVar21, value, 4)
GAME_BLOCK_IN(hudVarAddr, 22, 0x857604, 0x8577FC, hudVar22, value, 4)
GAME_BLOCK_IN(hudVarAddr, 23, 0x857608, 0x857800, hudVar23, value, 4)
GAME_BLOCK_IN(hudVarAddr, 24, 0x85760C, 0x857804, hudVar24, value, 4)
