| The pointer: colour 15 inside, colour 1 around it. It keeps what it covers.

POINTER_ROWS    = 11
POINTER_START_X = 240
POINTER_START_Y = 160
POINTER_MAX_X   = 320 - 8
POINTER_MAX_Y   = SCREEN_ROWS - POINTER_ROWS
COVERED_BYTES   = 16                    | of each row: two groups of four planes

        .macro  clamp coordinate, maximum, result
        move.w  \coordinate\().w,\result
        bpl.s   1f
        moveq   #0,\result
1:      cmp.w   #\maximum,\result
        ble.s   2f
        move.w  #\maximum,\result
2:      move.w  \result,\coordinate\().w
        .endm

        .text
pointer_hide:
        movea.l covered_at.w,a0
        lea     covered.w,a1
        moveq   #POINTER_ROWS - 1,d7
1:      movem.l (a1)+,d0-d3
        movem.l d0-d3,(a0)
        lea     ROW_BYTES(a0),a0
        dbf     d7,1b
        rts

pointer_show:
        clamp   pointer_x, POINTER_MAX_X, d0
        clamp   pointer_y, POINTER_MAX_Y, d1
        moveq   #15,d6                  | the shift within a group
        and.w   d0,d6
        sub.w   d6,d0
        lsr.w   #1,d0
        mulu    #ROW_BYTES,d1
        lea     SCREEN,a0
        adda.l  d1,a0
        adda.w  d0,a0
        move.l  a0,covered_at.w

        lea     covered.w,a1
        lea     arrow(pc),a2
        moveq   #POINTER_ROWS - 1,d7
1:      movem.l (a0),d0-d3
        movem.l d0-d3,(a1)
        lea     COVERED_BYTES(a1),a1
        bsr.s   shifted_row
        move.l  d0,d1
        bsr.s   shifted_row
        bsr.s   draw_group
        bsr.s   draw_group
        lea     ROW_BYTES - COVERED_BYTES(a0),a0
        dbf     d7,1b
        rts

| D0 = the byte at (A2)+, moved D6 pixels into a pair of groups.
shifted_row:
        moveq   #0,d0
        move.b  (a2)+,d0
        ror.l   #8,d0
        lsr.l   d6,d0
        rts

| Draws the upper words of D1 (shape) and D0 (inside) at (A0)+, and exchanges them with the lower ones.
draw_group:
        swap    d0
        swap    d1
        or.w    d1,(a0)+
        move.w  d1,d2
        not.w   d2
        .rept   3
        and.w   d2,(a0)
        or.w    d0,(a0)+
        .endr
        rts

arrow:  .byte   0b11000000, 0b00000000
        .byte   0b11100000, 0b01000000
        .byte   0b11110000, 0b01100000
        .byte   0b11111000, 0b01110000
        .byte   0b11111100, 0b01111000
        .byte   0b11111110, 0b01111100
        .byte   0b11111111, 0b01111110
        .byte   0b11111111, 0b01111000
        .byte   0b11111100, 0b01001000
        .byte   0b11111110, 0b00001100
        .byte   0b00011110, 0b00000000

        .bss
pointer_x:      .space  2
pointer_y:      .space  2
covered_at:     .space  4
covered:        .space  POINTER_ROWS * COVERED_BYTES
