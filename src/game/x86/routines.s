# The routines and hooks of the hook and factor toggles, both versions. The hooks end with
# the game's own instruction bytes that switching a toggle off writes back.

.include "blocks.inc"

# Infinite health: while the switch byte is 1 the player's health is set to 1000.0 before
# the game loads it (the load is the instruction the hook replaced).
.macro health_routine name, at, switch, back
  block \name, \at
  .byte 0x82, 0x3D                       # cmp byte ptr [switch], 1, in the 0x82 form
  .long \switch
  .byte 1
  jne 1f
  mov dword ptr [eax+0x540], 0x447A0000  # 1000.0
1:
  fld dword ptr [eax+0x540]
  jmp \back
.endm
health_routine healthCodeA, 0x8E2F2F, 0x8E2F2C, 0x5892A4
health_routine healthCodeB, 0x857730, 0x85772D, 0x589A74
hook healthCodeC, 0x58929E, 0x8E2F2F, 6
hook healthCodeD, 0x589A6E, 0x857730, 6

# One-hit exploding vehicles: every vehicle but the player's takes the game's jump that the
# hook replaced.
.macro explode_routine name, at, player_veh, taken, not_taken
  block \name, \at
  cmp dword ptr [\player_veh], esi
  jne \taken
  jmp \not_taken
.endm
explode_routine explodeCodeE, 0x857561, 0xBA18FC, 0x6D81F1, 0x6D8067
explode_routine explodeCodeC, 0x857691, 0xBA3F7C, 0x6D8A21, 0x6D8897
hook explodeCodeD, 0x6D8061, 0x857561, 6
hook explodeCodeA, 0x6D8891, 0x857691, 6
block explodeCodeB, 0x6D8061                # the game's own, in both versions
  jne 0x6D81F1

# One-hit kill: the player's ped takes the damage as the game computed it (edx), every other
# ped's health becomes 0. The flags stay as the game left them.
.macro one_hit_routine name, at, player_ped, back
  block \name, \at
  pushfw
  cmp dword ptr [\player_ped], esi
  jne 1f
  mov dword ptr [esi+0x540], edx
  jmp 2f
1:
  mov dword ptr [esi+0x540], 0
2:
  popfw
  jmp \back
.endm
one_hit_routine oneHitCodeA, 0x8E2F6E, 0xB6F5F0, 0x4B3325
one_hit_routine oneHitCodeE, 0x8576D0, 0xB71C70, 0x4B33A5
hook oneHitCodeB, 0x4B331F, 0x8E2F6E, 6
hook oneHitCodeD, 0x4B339F, 0x8576D0, 6
block oneHitCodeC, 0x4B331F                 # the game's own, in both versions
  mov dword ptr [esi+0x540], edx

# Move on the map target: when a radar blip's sprite (al, entry at edx) becomes the map
# target (41), the player's current entity is moved to the blip's X and Y.
.macro target_routine name, at, blips, pos_entity, back
  block \name, \at
  mov byte ptr [edx+\blips], al          # the game's own store of the sprite
  cmp al, 41
  jne 1f
  mov eax, dword ptr [\pos_entity]
  mov eax, dword ptr [eax+0x14]          # its matrix
  push ecx
  mov ecx, dword ptr [edx+\blips-0x1C]   # blip X
  mov dword ptr [eax+0x30], ecx
  mov ecx, dword ptr [edx+\blips-0x18]   # blip Y
  mov dword ptr [eax+0x34], ecx
  pop ecx
1:
  jmp \back
.endm
target_routine targetCodeA, 0x857580, 0xBA8714, 0xB6F3B8, 0x583DAA
target_routine targetCodeD, 0x857777, 0xBAAD94, 0xB71A38, 0x49949B
hook targetCodeB, 0x583DA4, 0x857580, 6
hook targetCodeE, 0x499495, 0x857777, 6
block targetCodeC, 0x583DA4                 # the game's own
  mov byte ptr [edx+0xBA8714], al
block targetCodeF, 0x499495
  mov byte ptr [edx+0xBAAD94], al

# Camera distance: the chosen distance (a Single kept in free game memory) is stored where
# the game stores its own.
.macro camera_block name, at, distance, field, back
  block \name, \at
  mov eax, dword ptr [\distance]
  mov dword ptr [esi+\field], eax
  jmp \back
.endm
block camDistCodeF, 0x528B3D
  nop
  jmp 0x857551
camera_block camDistCodeH, 0x857551, 0x857541, 0xB8, 0x528B43
hook camDistCodeA, 0x528FDD, 0x857565, 6
camera_block camDistCodeC, 0x857565, 0x857545, 0xCC, 0x528FE3
hook camDistCodeI, 0x528FDD, 0x8576AB, 6
camera_block camDistCodeJ, 0x8576AB, 0x8576A1, 0xB8, 0x528FE3
hook camDistCodeD, 0x52947D, 0x8576C1, 6
camera_block camDistCodeE, 0x8576C1, 0x8576A5, 0xCC, 0x529483

# Factors: the game's multiplication redirected to a Single the trainer writes. 1.01 reads
# the mega-punch factor where it is written, at 0x8E5420, among the spare Singles its camera
# alignment uses (0x8E5400 on); 0x8E2F70 is a spare place in 1.0's memory only.
block jumpMul10, 0x679C52
  fmul dword ptr [0x5DF905]
block jumpMul101, 0x67A472
  fmul dword ptr [0x67A876]
block bikeJumpMul10, 0x6C043F
  fmul dword ptr [0x5DF909]
block bikeJumpMul101, 0x6C0C5F
  fmul dword ptr [0x67A87A]
block megaPunchPatch, 0x4B3E23
  fmul dword ptr [0x8E2F70]
block megaPunchPatch101, 0x4B3EA3
  fmul dword ptr [0x8E5420]
