| Opens every border with writes timed to the cycle. Word n of the screen holds n, so the picture tells
| where in memory each line began.

        .include "st.inc"

SCREEN  = 0x10000

| The processor waits in STOP, so the VBL of cycle 80 is taken at once, and that takes 56 cycles.
now     = 80 + 56

| Pads with NOPs so that the MOVE after it, which writes 4 cycles in and takes 8, hits the given cycle.
        .macro  at line, cycle
        .fill   ((\line) * 512 + \cycle - 4 - now) / 4, 2, 0x4E71
now     = (\line) * 512 + \cycle + 4
        .endm

        .macro  switch_sync line, cycle
        at      \line, \cycle
        move.b  d0,(a0)
        move.b  d2,(a0)
now     = now + 8
        .endm

        .macro  switch_resolution line, cycle
        at      \line, \cycle
        move.b  d2,(a1)
        move.b  d0,(a1)
now     = now + 8
        .endm

        tos_header start

start:  lea     STACK_TOP.w,sp
        lea     SCREEN,a0
        moveq   #0,d0
1:      move.w  d0,(a0)+
        addq.w  #1,d0
        bpl.s   1b
        set_screen SCREEN

        lea     PALETTE.w,a0            | colour n has n in its blue nibble
        moveq   #0,d0
2:      move.w  d0,(a0)+
        addq.w  #1,d0
        cmp.w   #16,d0
        bne.s   2b

        lea     SYNC_MODE.w,a0
        lea     RESOLUTION.w,a1
        lea     PALETTE.w,a2
        moveq   #0,d0                   | 60 Hz, low resolution, black
        moveq   #2,d2                   | 50 Hz, high resolution
        move.w  #0x700,d3
        lea     PALETTE-2.w,a3          | a register that is not there, before colour 0
        move.l  #0x07000001,d4          | colour 0 red, colour 1 as it was
        move.l  #0x00000700,d5          | colour 0 red, written second
        move.l  #frame,VBL_VECTOR.w
3:      stop    #ALLOW_VBL
        bra.s   3b

| A long write reaches the bus as two words, the high one first and the low one 4 cycles later.
frame:  at      14, 200
        move.l  d4,(a2)
now     = now + 4
        at      15, 100
        move.w  d0,(a2)
        at      16, 200
        move.l  d5,(a3)
now     = now + 4
        at      17, 100
        move.w  d0,(a2)

        at      20, 200                 | a red bar in the top border
        move.w  d3,(a2)
        at      22, 120
        move.w  d0,(a2)

        switch_sync       33, 496       | top border
        switch_sync       100, 388      | right border
        switch_resolution 110, 12       | left border
        switch_resolution 120, 8        | both
        switch_sync       120, 388
        switch_sync       130, 376      | 2 bytes short
        switch_resolution 140, 172      | 106 bytes short
        switch_sync       150, 392      | too late for anything
        switch_sync       262, 500      | bottom border
        rte
