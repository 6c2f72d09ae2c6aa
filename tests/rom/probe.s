| Looks for hardware as TOS does: read an address with a bus-error vector of one's own, and see who answers.
| The test puts the addresses at `addresses`, ended by 0, and finds the answers at `answers`: one for a byte
| read, and at an even address two more, for a word and a long read.

        .include "st.inc"

addresses = 0x2000
answers   = 0x3000
NOTHING   = 'N'
FOUND     = 'F'

        tos_header start

start:  lea     STACK_TOP.w,sp
        lea     addresses.w,a1
        lea     answers.w,a2

next:   move.l  (a1)+,d0
done:   beq.s   done
        movea.l d0,a0
        lea     read_byte(pc),a4
        bsr.s   probe
        btst    #0,d0
        bne.s   next
        lea     read_word(pc),a4
        bsr.s   probe
        lea     read_long(pc),a4
        bsr.s   probe
        bra.s   next

| Calls the read at a4 with the vector and the stack pointer saved, and puts down who answered.
probe:  movea.l BUS_ERROR_VECTOR.w,a5
        move.l  #no_answer,BUS_ERROR_VECTOR.w
        movea.l sp,a3
        moveq   #NOTHING,d1
        jsr     (a4)
        moveq   #FOUND,d1
no_answer:
        movea.l a3,sp
        move.l  a5,BUS_ERROR_VECTOR.w
        move.b  d1,(a2)+
        rts

read_byte:
        tst.b   (a0)
        rts
read_word:
        tst.w   (a0)
        rts
read_long:
        tst.l   (a0)
        rts
