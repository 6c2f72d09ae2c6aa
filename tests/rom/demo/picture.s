| Reads PICTURE.PI1, the first file of the demo disk, straight from the floppy controller.

TRACK_SECTORS   = 9
SECTOR_BYTES    = 512
ROOT_SECTOR     = 11                    | counted from the start of the disk
FILE_SECTOR     = 18
FILE_SECTORS    = 63
FILE_PALETTE    = 2                     | offsets in the file
FILE_PIXELS     = 34
ROWS_A_FRAME    = 8
PICTURE_COLOURS = 12                    | 1-12; the rasters, the panel and the pointer own the others

| What DISK_DATA reaches, as DMA_MODE values.
FDC_COMMAND     = 0x80
FDC_SECTOR      = 0x84
FDC_DATA        = 0x86
DMA_COUNT       = 0x90

RESTORE         = 0x03                  | with 3 ms steps
SEEK            = 0x13
READ_SECTOR     = 0x80
FORCE_INTERRUPT = 0xD0
NOT_FOUND_BIT   = 4                     | of the status
DISK_LINE_BIT   = 5                     | of the MFP's port: low when a command has ended

FILE            = 0x8000

        .macro  fdc_write register, value
        move.w  #\register,DMA_MODE.w
        move.w  \value,DISK_DATA.w
        .endm

        .text
| Returns in A0 a text that says how it went.
load_picture:
        fdc_write FDC_COMMAND, #FORCE_INTERRUPT | a reset does not stop a command
        moveq   #RESTORE,d0
        bsr     run_command
        moveq   #0,d5

        lea     FILE,a2
        moveq   #ROOT_SECTOR,d6
        bsr.s   read_sector
        bne.s   no_disk
        cmpi.l  #0x50494354,(a2)        | "PICT"
        bne.s   other_disk

        moveq   #FILE_SECTOR,d6
1:      bsr.s   read_sector
        bne.s   other_disk
        lea     SECTOR_BYTES(a2),a2
        addi.w  #SECTOR_BYTES,bytes_loaded.w
        addq.w  #1,d6
        cmp.w   #FILE_SECTOR + FILE_SECTORS,d6
        bne.s   1b
        lea     loaded_text(pc),a0
        rts

no_disk:
        lea     no_disk_text(pc),a0
        rts

other_disk:
        lea     other_disk_text(pc),a0
        rts

| Reads sector D6 of the disk to A2. D5 is the track under the head. Z is set when all went well.
read_sector:
        moveq   #-1,d1                  | divu would keep the raster interrupt waiting into the picture
        move.w  d6,d4
1:      addq.w  #1,d1
        subi.w  #TRACK_SECTORS,d4
        bcc.s   1b
        move.l  #0x0E000500,d0          | port A: drive A, side 0
        lsr.w   #1,d1
        bcc.s   1f
        bclr    #8,d0
1:      move.l  d0,PSG_SELECT.w         | in one instruction, or the tune could select another register
        cmp.w   d1,d5
        beq.s   2f
        move.w  d1,d5
        fdc_write FDC_DATA, d1
        moveq   #SEEK,d0
        bsr.s   run_command

2:      move.l  a2,d0
        move.b  d0,DMA_LOW.w
        lsr.l   #8,d0
        move.b  d0,DMA_MID.w
        lsr.l   #8,d0
        move.b  d0,DMA_HIGH.w
        fdc_write DMA_COUNT, #1
        addi.w  #TRACK_SECTORS + 1,d4
        fdc_write FDC_SECTOR, d4
        move.w  #READ_SECTOR,d0
        bsr.s   run_command
        btst    #NOT_FOUND_BIT,d0
        rts

| Runs the command D0 and returns its status there.
run_command:
        fdc_write FDC_COMMAND, d0
1:      btst    #DISK_LINE_BIT,MFP_GPIP.w
        bne.s   1b
        move.w  DISK_DATA.w,d0
        rts

| Copies the rows that have arrived to the screen: only a few, because a fast disk delivers all in one frame.
picture_reveal:
        moveq   #ROWS_A_FRAME - 1,d7
next_row:
        move.w  bytes_shown.w,d0
        addi.w  #FILE_PIXELS + ROW_BYTES,d0
        cmp.w   bytes_loaded.w,d0
        bhi.s   3f
        move.w  bytes_shown.w,d0
        cmp.w   #PICTURE_ROWS * ROW_BYTES,d0
        beq.s   3f
        addi.w  #ROW_BYTES,bytes_shown.w

        lea     FILE + FILE_PIXELS,a0
        lea     SCREEN,a1
        adda.w  d0,a0
        adda.w  d0,a1
        moveq   #ROW_BYTES / 4 - 1,d0
1:      move.l  (a0)+,(a1)+
        dbf     d0,1b

        lea     FILE + FILE_PALETTE + 2,a0
        lea     PALETTE+2.w,a1
        moveq   #PICTURE_COLOURS - 1,d0
2:      move.w  (a0)+,(a1)+
        dbf     d0,2b
        dbf     d7,next_row
3:      rts

reading_text:    .asciz " Reading the picture from drive A..."
loaded_text:     .asciz " F11 resets, F12 opens the menu."
no_disk_text:    .asciz " No disk: F12, insert vexil.st, F11."
other_disk_text: .asciz " The disk in drive A has no picture."

        .bss
bytes_loaded:   .space  2
bytes_shown:    .space  2
