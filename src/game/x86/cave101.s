# The code cave of version 1.01 (see cave.inc).

.set V101, 1

# The cave's own data, in front of it and behind it.
.set FLY_Z, 0x857591
.set EAT_SWITCH, 0x857595
.set SPOOK_SWITCH, 0x857596
.set PIMP_SWITCH, 0x857597
.set KILL_SWITCH, 0x857598
.set RC_FUEL_SWITCH, 0x857599
.set NOE_SWITCH, 0x85759A
.set FLY_SWITCH, 0x85759B
.set FREEZE_SWITCH, 0x8576B2
.set FROZEN_ENT, 0x8576B3
.set FROZEN_POS, 0x8576B7

# The game's data.
.set PLAYER_PED, 0xB71C70
.set PLAYER_VEH, 0xBA3F7C
.set NOE_HEIGHT, 0xA53504
.set RC_FUEL, 0xA4B0CB
.set PIMP_TIMER, 0xA4B0C0
.set PIMP_VALUE_B, 0xA4B064
.set PIMP_VALUE_C, 0xA4B130
.set SPOOK_A, 0xA530F8
.set SPOOK_B, 0xA539C4
.set EAT_VALUE, 0xA4CA68

.include "cave.inc"
cave_blocks caveCode101, 0x85759D, caveHook101, 0x543465
