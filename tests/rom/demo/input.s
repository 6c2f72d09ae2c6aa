| The keyboard processor's bytes: key codes, mouse packets (header, dx, dy), joystick packets (header, state).

FIRST_HEADER    = 0xF6
JOYSTICK_HEADER = 0xFE
JOYSTICK_SPEED  = 2                     | pixels a frame

        .text
input_init:
        move.b  #0x03,ACIA_CONTROL.w    | master reset
        move.b  #0x96,ACIA_CONTROL.w    | clock / 64, 8N1, interrupt on receive
        move.b  #0x08,ACIA_DATA.w       | relative mouse
        move.b  #0x14,ACIA_DATA.w       | joystick events
        move.l  #first_byte,byte_handler.w
        move.w  #POINTER_START_X,pointer_x.w
        move.w  #POINTER_START_Y,pointer_y.w
        rts

key_received:
        move.w  #ALLOW_MFP,sr           | the raster interrupt cannot wait
        move.l  d0,-(sp)
        move.l  a0,-(sp)
        move.b  ACIA_DATA.w,d0
        movea.l byte_handler.w,a0
        move.l  #first_byte,byte_handler.w
        jsr     (a0)
        movea.l (sp)+,a0
        move.l  (sp)+,d0
        move.b  #~ACIA_BIT,MFP_ISRB.w
        rte

first_byte:
        cmp.b   #JOYSTICK_HEADER,d0
        bcc.s   2f
        cmp.b   #FIRST_HEADER,d0
        bcc.s   1f
        tst.b   d0                      | bit 7 marks a release
        bmi.s   3f
        move.b  d0,last_key.w
        rts
1:      andi.b  #3,d0
        move.b  d0,mouse_buttons.w
        move.l  #mouse_dx,byte_handler.w
        rts
2:      move.l  #joystick_byte,byte_handler.w
3:      rts

mouse_dx:
        ext.w   d0
        add.w   d0,pointer_x.w
        move.l  #mouse_dy,byte_handler.w
        rts

mouse_dy:
        ext.w   d0
        add.w   d0,pointer_y.w
        rts

joystick_byte:
        move.b  d0,joystick.w
        rts

        .macro  steer operation, coordinate
        lsr.b   #1,d0
        bcc.s   1f
        \operation #JOYSTICK_SPEED,\coordinate\().w
1:
        .endm

joystick_move:
        move.b  joystick.w,d0
        steer   subq.w, pointer_y
        steer   addq.w, pointer_y
        steer   subq.w, pointer_x
        steer   addq.w, pointer_x
        rts

        .bss
byte_handler:   .space  4
last_key:       .space  1
mouse_buttons:  .space  1
joystick:       .space  1
        .even
