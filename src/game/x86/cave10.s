# The code cave of version 1.0 (see cave.inc): it reads the game's main pointer to the player.

.include "cave.inc"
cave_blocks 10, playerPedAddr_10
