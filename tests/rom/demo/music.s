| The tune: melody, arpeggio and bass on the YM2149, and a drum from the STE's DMA sound.

STEP_FRAMES   = 10
BAR_STEPS     = 8
DRUM_FRAMES   = 6
FRAME_SAMPLES = 250                     | at 12517 Hz

| Tone periods: 2005312 / 16 / frequency.
REST = 0
E2 = 1521; F2 = 1436; G2 = 1279; A_2 = 1139; C3 = 958
G3 = 639; GS3 = 604; A_3 = 570; B3 = 508
C4 = 479; D_4 = 427; E4 = 380; F4 = 359; G4 = 320; GS4 = 302; A_4 = 285; B4 = 254
C5 = 240; D_5 = 213; E5 = 190; F5 = 179; G5 = 160; A_5 = 142

| A bar is its bass note, the four notes of its arpeggio and a melody note for each step.
BAR_BASS   = 0
BAR_CHORD  = 2
BAR_MELODY = 10
BAR_BYTES  = BAR_MELODY + 2 * BAR_STEPS

        .text
tune:   .word   REST, REST, REST, REST, REST, A_4, REST, REST, REST, E4, REST, G4, REST
chorus: .word   A_2,  A_3,  C4,   E4,   C4,   A_4, REST, C5,   E5,   REST, D_5, C5,  B4
        .word   F2,   A_3,  C4,   F4,   C4,   C5,  REST, A_4,  REST, F4,   A_4, C5,  D_5
        .word   C3,   G3,   C4,   E4,   C4,   E5,  REST, G5,   E5,   REST, D_5, C5,  E5
        .word   G2,   G3,   B3,   D_4,  B3,   D_5, REST, REST, B4,   G4,   REST, B4, D_5
        .word   A_2,  A_3,  C4,   E4,   C4,   E5,  REST, A_5,  REST, G5,   E5,  REST, C5
        .word   F2,   A_3,  C4,   F4,   C4,   F5,  REST, E5,   C5,   REST, A_4, C5,  F5
        .word   G2,   G3,   B3,   D_4,  B3,   D_5, REST, G5,   D_5,  REST, B4,  C5,  D_5
        .word   E2,   GS3,  B3,   E4,   B3,   E5,  REST, B4,   REST, GS4,  REST, E4, GS4
tune_end:

music_init:
        move.l  #0x0700F800,PSG_SELECT.w | three tones, no noise, both ports drive
        move.l  #tune,bar.w
        move.w  #0x7FF,MICROWIRE_MASK.w
        move.w  #0x540 + 8,MICROWIRE_DATA.w | left volume
        move.w  #0x500 + 8,MICROWIRE_DATA.w | right volume
        move.w  #0x81,DAC_MODE.w        | mono, 12517 Hz

        lea     drum.w,a0               | a triangle wave whose pitch and level fall
        move.w  #0x4000,d1
        move.w  #DRUM_FRAMES * FRAME_SAMPLES - 1,d7
1:      move.w  d7,d0
        lsr.w   #1,d0
        addi.w  #180,d0
        add.w   d0,d1
        move.w  d1,d0
        bpl.s   2f
        not.w   d0
2:      subi.w  #0x4000,d0
        muls    d7,d0
        swap    d0
        asr.w   #2,d0
        move.b  d0,(a0)+
        dbf     d7,1b
        rts

music_play:
        movea.l bar.w,a1
        move.w  step.w,d6
        move.w  step_frame.w,d7
        bsr.s   play_melody
        bsr     play_chord
        bsr     play_bass
        bsr     play_drum

        addq.w  #1,d7
        cmp.w   #STEP_FRAMES,d7
        bne.s   1f
        moveq   #0,d7
        addq.w  #1,d6
        andi.w  #BAR_STEPS - 1,d6
        bne.s   1f
        lea     BAR_BYTES(a1),a1
        cmpa.l  #tune_end,a1
        bne.s   1f
        lea     chorus(pc),a1
1:      move.l  a1,bar.w
        move.w  d6,step.w
        move.w  d7,step_frame.w
        rts

| The voices play frame D7 of step D6 of the bar at A1.
play_melody:
        addq.w  #1,note_age.w
        tst.w   d7
        bne.s   1f
        move.w  d6,d0
        add.w   d0,d0
        move.w  BAR_MELODY(a1,d0.w),d0
        beq.s   1f                      | a rest lets the note ring on
        move.w  d0,note.w
        clr.w   note_age.w
1:      move.w  note_age.w,d0
        lsr.w   #3,d0
        moveq   #12,d1
        sub.w   d0,d1
        move.w  note.w,d0
        moveq   #0,d2
        bra.s   set_voice

play_chord:
        moveq   #6,d0
        and.w   d7,d0
        move.w  BAR_CHORD(a1,d0.w),d0
        moveq   #8,d1
        moveq   #1,d2
        bra.s   set_voice

play_bass:
        move.w  BAR_BASS(a1),d0
        btst    #0,d6                   | every second step is an octave up
        beq.s   1f
        lsr.w   #1,d0
1:      move.w  d7,d2
        lsr.w   #1,d2
        moveq   #12,d1
        sub.w   d2,d1
        moveq   #2,d2

| Gives voice D2 the period D0 and the level D1.
set_voice:
        tst.w   d0
        bne.s   1f
        moveq   #0,d1
1:      moveq   #8,d3
        add.b   d2,d3
        move.b  d3,PSG_SELECT.w
        move.b  d1,PSG_DATA.w
        add.b   d2,d2
        move.b  d2,PSG_SELECT.w
        move.b  d0,PSG_DATA.w
        addq.b  #1,d2
        lsr.w   #8,d0
        move.b  d2,PSG_SELECT.w
        move.b  d0,PSG_DATA.w
        rts

| The drum falls on every second step of a bar that has a bass. It is started anew in each frame, a
| frame's worth further on.
play_drum:
        clr.b   DAC_CONTROL.w
        tst.w   BAR_BASS(a1)
        beq.s   1f
        btst    #0,d6
        bne.s   1f
        cmp.w   #DRUM_FRAMES,d7
        bcc.s   1f
        move.w  d7,d0
        mulu    #FRAME_SAMPLES,d0
        addi.l  #drum,d0
        lea     DAC_START-2.w,a0
        movep.l d0,0(a0)                | the top byte, 0, lands in the control register
        addi.l  #FRAME_SAMPLES,d0
        lea     DAC_END-2.w,a0
        movep.l d0,0(a0)
        move.b  #1,DAC_CONTROL.w
1:      rts

        .bss
bar:            .space  4
step:           .space  2
step_frame:     .space  2
note:           .space  2
note_age:       .space  2               | in frames
drum:           .space  DRUM_FRAMES * FRAME_SAMPLES
