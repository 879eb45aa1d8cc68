# The code cave of version 1.0 (see cave.inc).

.set V101, 0

# The cave's own data, in front of it and behind it.
.set FLY_Z, 0x857454
.set EAT_SWITCH, 0x857458
.set SPOOK_SWITCH, 0x857459
.set PIMP_SWITCH, 0x85745A
.set KILL_SWITCH, 0x85745B
.set RC_FUEL_SWITCH, 0x85745C
.set NOE_SWITCH, 0x85745D
.set FLY_SWITCH, 0x85745E
.set FREEZE_SWITCH, 0x857595
.set IN_VEHICLE, 0x857596
.set FROZEN_ENT, 0x857597
.set FROZEN_POS, 0x85759B

# The game's data.
.set PLAYER_PED, 0xB7CD98
.set PLAYER_VEH, 0xBA18FC
.set NOE_HEIGHT, 0xA50E84
.set RC_FUEL, 0xA48A4B
.set PIMP_TIMER, 0xA48A40
.set PIMP_VALUE_B, 0xA489E4
.set PIMP_VALUE_C, 0xA48AB0
.set SPOOK_A, 0xA50A78
.set SPOOK_B, 0xA51344
.set EAT_VALUE, 0xA4A3E8

.include "cave.inc"
cave_blocks caveCode10, 0x857460, caveHook10, 0x542FC5
