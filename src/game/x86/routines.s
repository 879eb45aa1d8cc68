# The routines and hooks of the hook and factor toggles, both versions. The hooks end with
# the game's own instruction bytes that switching a toggle off writes back. A macro's V is
# the version (10 or 101) whose addresses of the table it takes.

.include "blocks.inc"

# Infinite health: while the switch byte is 1 the player's health is set to 1000.0 before
# the game loads it (the load is the instruction the hook replaced).
.macro health_routine name, v
  block \name, healthCaveAddr_\v
  .byte 0x82, 0x3D                       # cmp byte ptr [switch], 1, in the 0x82 form
  .long healthFlagAddr_\v
  .byte 1
  jne 1f
  mov dword ptr [eax+ped_health], 0x447A0000  # 1000.0
1:
  fld dword ptr [eax+ped_health]
  jmp healthHookAddr_\v + 6
.endm
health_routine healthCodeA, 10
health_routine healthCodeB, 101
hook healthCodeC, healthHookAddr_10, healthCaveAddr_10, 6
hook healthCodeD, healthHookAddr_101, healthCaveAddr_101, 6

# One-hit exploding vehicles: every vehicle but the player's takes the game's jump that the
# hook replaced (a jne of 6 bytes that skips EXPLODE_SKIP bytes behind it).
.set EXPLODE_SKIP, 0x18A
.macro explode_routine name, v
  block \name, explodeCaveAddr_\v
  cmp dword ptr [playerVehAddr_\v], esi
  jne explodeAddr_\v + 6 + EXPLODE_SKIP
  jmp explodeAddr_\v + 6
.endm
explode_routine explodeCodeE, 10
explode_routine explodeCodeC, 101
hook explodeCodeD, explodeAddr_10, explodeCaveAddr_10, 6
hook explodeCodeA, explodeAddr_101, explodeCaveAddr_101, 6
block explodeCodeB, explodeAddr_10          # the game's own, in both versions
  jne explodeAddr_10 + 6 + EXPLODE_SKIP

# One-hit kill: the player's ped takes the damage as the game computed it (edx), every other
# ped's health becomes 0. The flags stay as the game left them. The player is told by the
# game's other pointer to his ped.
.macro one_hit_routine name, v
  block \name, oneHitCaveAddr_\v
  pushfw
  cmp dword ptr [playerPedAltAddr_\v], esi
  jne 1f
  mov dword ptr [esi+ped_health], edx
  jmp 2f
1:
  mov dword ptr [esi+ped_health], 0
2:
  popfw
  jmp oneHitKillAddr_\v + 6
.endm
one_hit_routine oneHitCodeA, 10
one_hit_routine oneHitCodeE, 101
hook oneHitCodeB, oneHitKillAddr_10, oneHitCaveAddr_10, 6
hook oneHitCodeD, oneHitKillAddr_101, oneHitCaveAddr_101, 6
block oneHitCodeC, oneHitKillAddr_10        # the game's own, in both versions
  mov dword ptr [esi+ped_health], edx

# Move on the map target: when a radar blip's sprite (al, entry at edx) becomes the map
# target (41), the player's current entity is moved to the blip's X and Y.
.macro target_routine name, v
  block \name, targetCaveAddr_\v
  mov byte ptr [edx+radarBlipsAddr_\v], al      # the game's own store of the sprite
  cmp al, 41
  jne 1f
  mov eax, dword ptr [posEntityAddr_\v]
  mov eax, dword ptr [eax+entity_matrix]         # its matrix
  push ecx
  mov ecx, dword ptr [edx+radarBlipsAddr_\v-0x1C]  # blip X
  mov dword ptr [eax+matrix_posX], ecx
  mov ecx, dword ptr [edx+radarBlipsAddr_\v-0x18]  # blip Y
  mov dword ptr [eax+matrix_posY], ecx
  pop ecx
1:
  jmp targetHookAddr_\v + 6
.endm
target_routine targetCodeA, 10
target_routine targetCodeD, 101
hook targetCodeB, targetHookAddr_10, targetCaveAddr_10, 6
hook targetCodeE, targetHookAddr_101, targetCaveAddr_101, 6
block targetCodeC, targetHookAddr_10        # the game's own
  mov byte ptr [edx+radarBlipsAddr_10], al
block targetCodeF, targetHookAddr_101
  mov byte ptr [edx+radarBlipsAddr_101], al

# Camera distance: the chosen distance (a Single kept in free game memory) is stored where
# the game stores its own (the 6-byte store at SITE that the jump into the block replaced).
.macro camera_block name, v, cave, distance, field, site
  block \name, \cave\()_\v
  mov eax, dword ptr [\distance\()_\v]
  mov dword ptr [esi+\field], eax
  jmp \site\()_\v + 6
.endm
block camDistCodeF, camDistTestAddr_10       # 1.0's jump has its NOP in front
  nop
  jmp camDistCaveAAddr_10
camera_block camDistCodeH, 10, camDistCaveAAddr, camDistVehAddr, 0xB8, camDistTestAddr
hook camDistCodeA, camDistCodeBAddr_10, camDistCaveBAddr_10, 6
camera_block camDistCodeC, 10, camDistCaveBAddr, camDistFootAddr, 0xCC, camDistCodeBAddr
hook camDistCodeI, camDistTestAddr_101, camDistCaveAAddr_101, 6
camera_block camDistCodeJ, 101, camDistCaveAAddr, camDistVehAddr, 0xB8, camDistTestAddr
hook camDistCodeD, camDistCodeBAddr_101, camDistCaveBAddr_101, 6
camera_block camDistCodeE, 101, camDistCaveBAddr, camDistFootAddr, 0xCC, camDistCodeBAddr

# Camera alignment: the game's two float stores go into two spare Singles of its memory.
block camAlignCodeA, camAlignAddrA_10
  fstp dword ptr [camAlignValueAddrA_10]
block camAlignCodeB, camAlignAddrB_10
  fstp dword ptr [camAlignValueAddrB_10]
block camAlignCodeC, camAlignAddrA_101
  fstp dword ptr [camAlignValueAddrA_101]
block camAlignCodeD, camAlignAddrB_101
  fstp dword ptr [camAlignValueAddrB_101]

# Factors: the game's multiplication redirected to a Single the trainer writes (see the
# factor rows of the address table), and the handling's operand pointed at its Single.
block jumpMul10, jumpMulAddr_10
  fmul dword ptr [jumpFactorAddr_10]
block jumpMul101, jumpMulAddr_101
  fmul dword ptr [jumpFactorAddr_101]
block bikeJumpMul10, bikeJumpMulAddr_10
  fmul dword ptr [bikeJumpFactorAddr_10]
block bikeJumpMul101, bikeJumpMulAddr_101
  fmul dword ptr [bikeJumpFactorAddr_101]
block megaPunchPatch, megaPunchAddr_10
  fmul dword ptr [punchFactorAddr_10]
block megaPunchPatch101, megaPunchAddr_101
  fmul dword ptr [punchFactorAddr_101]
block handlingOperand10, handlingOperandAddr_10
  .long handlingAddr_10
block handlingOperand101, handlingOperandAddr_101
  .long handlingAddr_101
