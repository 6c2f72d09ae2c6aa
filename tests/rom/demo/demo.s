| Vexil's demo ROM. The foreground reads the picture from the disk; interrupts do everything else.
| A6 belongs to the raster interrupt throughout.

        .include "st.inc"

SCREEN       = 0x10000
PICTURE_ROWS = 200
SCREEN_ROWS  = PICTURE_ROWS + 43        | with the bottom border open

        tos_header start

start:  lea     STACK_TOP.w,sp
        movea.l sp,a0                   | a warm reset leaves RAM as it was
        move.w  #(SCREEN + SCREEN_ROWS * ROW_BYTES - STACK_TOP) / 4 - 1,d0
1:      clr.l   (a0)+
        dbf     d0,1b

        move.b  #SYNC_50_HZ,SYNC_MODE.w
        move.b  #LOW_RES,RESOLUTION.w
        set_screen SCREEN
        bsr     panel_init
        bsr     input_init
        bsr     music_init
        bsr     pointer_show

        move.l  #vbl,VBL_VECTOR.w
        move.l  #key_received,ACIA_VECTOR.w
        move.b  #0x48,MFP_VR.w          | vectors from 0x40, software ends each interrupt
        move.b  #TIMER_B_BIT,MFP_IERA.w
        move.b  #TIMER_B_BIT,MFP_IMRA.w
        move.b  #ACIA_BIT,MFP_IERB.w
        move.b  #ACIA_BIT,MFP_IMRB.w
        move.l  #reading_text,new_status.w
        move.w  #ALLOW_VBL,sr

        bsr     load_picture
        move.l  a0,new_status.w

| With nothing left to do, add up the ROM for ever: something to step through in the debugger.
idle:   lea     _start(pc),a0
        lea     running_sums.w,a1
        moveq   #0,d1
        move.w  #SUMMED_WORDS - 1,d2
1:      move.w  (a0)+,d0
        add.w   d0,d1
        move.w  d1,(a1)+
        dbf     d2,1b
        bsr.s   count_pass
        bra.s   idle

count_pass:
        addq.l  #1,idle_passes.w
        rts

| The picture is drawn from a copy of the screen taken at the frame's end, so nothing here flickers.
vbl:    movem.l d0-d7/a0-a5,-(sp)
        bsr     raster_start
        bsr     music_play
        bsr     joystick_move
        bsr     pointer_hide
        bsr     picture_reveal
        bsr     panel_update
        bsr     pointer_show
        movem.l (sp)+,d0-d7/a0-a5
        rte

SUMMED_WORDS = 512

        .bss
idle_passes:    .space  4
running_sums:   .space  2 * SUMMED_WORDS

        .include "demo/raster.s"
        .include "demo/input.s"
        .include "demo/pointer.s"
        .include "demo/panel.s"
        .include "demo/music.s"
        .include "demo/picture.s"
