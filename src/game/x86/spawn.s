# The spawn routine: each time the game's code passes the spawn hook, a model id waiting in
# the request cell is handed to the game's own vehicle creation routine, and the cell is
# cleared. The trainer then spawns a vehicle by writing its model into the cell. The hook
# replaces the game's "mov al, [byte]", which the routine executes in its place.

.include "blocks.inc"

.macro spawn_routine name, v
  block \name, spawnCaveAddr_\v
  push eax
  mov eax, dword ptr [spawnRequestAddr_\v]
  cmp eax, 0
  pop eax                                     # the flags of the test stay
  je 1f
  push dword ptr [spawnRequestAddr_\v]        # the model, the routine's one argument
  call spawnCreateAddr_\v
  pop ecx                                     # the caller removes it
1:
  mov al, byte ptr [spawnHookDataAddr_\v]     # the game's instruction under the hook
  mov dword ptr [spawnRequestAddr_\v], 0
  jmp spawnHookAddr_\v + 5
  # Behind the last jump: the game's own bytes at this place, written with the routine.
  mov eax, dword ptr [ecx+0xDC]
  ret
.endm
spawn_routine spawnCode10, 10
spawn_routine spawnCode101, 101
hook spawnJump10, spawnHookAddr_10, spawnCaveAddr_10, 5
hook spawnJump101, spawnHookAddr_101, spawnCaveAddr_101, 5
