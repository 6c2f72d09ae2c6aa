| Timer B counts display lines and gives each its own background colour. After the last one it opens
| the bottom border.

PANEL_BACKGROUND = 0x002

        .text
raster_start:
        clr.b   MFP_TBCR.w
        lea     line_colours(pc),a6
        move.w  (a6)+,PALETTE.w
        move.l  #next_line,TIMER_B_VECTOR.w
        move.b  #1,MFP_TBDR.w
        move.b  #8,MFP_TBCR.w           | count events
        rts

next_line:
        move.w  (a6)+,PALETTE.w
        cmpa.l  #line_colours + 2 * PICTURE_ROWS,a6
        bne.s   end_of_line
        move.l  #open_border,TIMER_B_VECTOR.w
end_of_line:
        move.b  #~TIMER_B_BIT,MFP_ISRA.w
        rte

| At 60 Hz the shifter misses the end of the display, and goes on.
open_border:
        move.b  #SYNC_60_HZ,SYNC_MODE.w
        move.w  #PANEL_BACKGROUND,PALETTE.w
        move.b  #SYNC_50_HZ,SYNC_MODE.w
        clr.b   MFP_TBCR.w
        bra.s   end_of_line

| Each colour is three levels of 0-15. The STE keeps a level's lowest bit in bit 3.
        .macro  band rows, colours:vararg
        .irp    rgb, \colours
        .fill   \rows, 2, ((\rgb & 0xEEE) >> 1) + ((\rgb & 0x111) << 3)
        .endr
        .endm

line_colours:
        band    12, 0x002, 0x003, 0x104, 0x115
        band    8,  0x216, 0x317, 0x427, 0x528, 0x628, 0x738
        band    6,  0x838, 0x948, 0xA48, 0xB57
        band    5,  0xC57, 0xD66, 0xE76, 0xF86
        band    2,  0x638, 0x527, 0x426
        band    6,  0x315, 0x214
        band    21, 0x104, 0x103
