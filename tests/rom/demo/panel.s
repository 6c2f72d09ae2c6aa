| The three lines of text in the opened bottom border.

TITLE_ROW   = 205
INPUT_ROW   = 218
STATUS_ROW  = 231
COLUMNS     = 40
GLYPH_ROWS  = 8

DIM_COLOUR  = 13
TEXT_COLOUR = 14

        .macro  locate row, column
        lea     SCREEN + (\row) * ROW_BYTES,a4
        moveq   #\column,d5
        .endm

        .text
panel_init:
        move.w  #0x000,PALETTE+2.w
        move.w  #0x336,PALETTE+2*DIM_COLOUR.w
        move.l  #0x06670777,PALETTE+2*TEXT_COLOUR.w | and the pointer's white
        moveq   #DIM_COLOUR,d4
        locate  TITLE_ROW, 0
        lea     title_text(pc),a3
        bsr     print
        locate  INPUT_ROW, 0
        lea     input_text(pc),a3
        bra     print

panel_update:
        moveq   #TEXT_COLOUR,d4
        locate  INPUT_ROW, 23
        move.b  mouse_buttons.w,d6
        bsr.s   print_hex
        moveq   #37,d5
        move.b  joystick.w,d6
        bsr.s   print_hex
        moveq   #5,d5
        move.b  last_key.w,d6
        bsr.s   print_hex

        moveq   #8,d5                   | the key's code again, as a row of lamps
        moveq   #6,d7
1:      moveq   #DIM_COLOUR,d4
        btst    d7,d6
        beq.s   2f
        moveq   #TEXT_COLOUR,d4
2:      lea     lamp(pc),a1
        bsr.s   draw_glyph
        dbf     d7,1b

        move.l  new_status.w,d0
        bne.s   3f
        rts
3:      clr.l   new_status.w
        movea.l d0,a3
        moveq   #TEXT_COLOUR,d4
        locate  STATUS_ROW, 0
        bsr.s   print
4:      moveq   #' ',d0
        bsr.s   print_character
        cmp.w   #COLUMNS,d5
        bne.s   4b
        rts

| The printing routines draw in colour D4 at column D5 of the row at A4, and advance D5.

| The text at A3.
print:  move.b  (a3)+,d0
        beq.s   1f
        bsr.s   print_character
        bra.s   print
1:      rts

| The byte D6.
print_hex:
        bsr     1f
1:      rol.b   #4,d6
        moveq   #15,d0
        and.b   d6,d0
        lea     digits(pc),a1
        move.b  0(a1,d0.w),d0

| The character D0.
print_character:
        ext.w   d0
        lsl.w   #3,d0
        lea     font - ' ' * GLYPH_ROWS(pc),a1
        adda.w  d0,a1

| The eight rows at A1.
draw_glyph:
        moveq   #1,d1                   | an odd column is the low byte of each plane
        and.w   d5,d1
        move.w  d5,d0
        sub.w   d1,d0
        lsl.w   #2,d0
        add.w   d1,d0
        lea     0(a4,d0.w),a0
        addq.w  #1,d5
        moveq   #0,d3
1:      btst    d3,d4
        sne     d1
        .irp    row, 0, 1, 2, 3, 4, 5, 6, 7
        move.b  \row(a1),d0
        and.b   d1,d0
        move.b  d0,\row*ROW_BYTES(a0)
        .endr
        addq.l  #2,a0
        addq.w  #1,d3
        cmp.w   #4,d3
        bne.s   1b
        rts

title_text:     .asciz  " Vexil demo ROM, in the bottom border"
input_text:     .asciz  " Key             Mouse      Joystick"
digits:         .ascii  "0123456789ABCDEF"
lamp:           .byte   0x00, 0x7C, 0x7C, 0x7C, 0x7C, 0x7C, 0x00, 0x00
font:           .incbin "font.bin"
        .even

        .bss
new_status:     .space  4               | a text for the next frame to print, or 0
