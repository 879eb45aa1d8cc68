# The code cave of version 1.01 (see cave.inc): it reads the game's other pointer to the player.

.include "cave.inc"
cave_blocks 101, playerPedAltAddr_101
