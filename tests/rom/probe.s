| Looks for hardware as TOS does: read an address with a bus-error vector of one's own, and see who answers.
| The test puts the addresses at `addresses`, ended by 0, and finds a byte for each at `answers`.

        .include "st.inc"

addresses = 0x2000
answers   = 0x3000
NOTHING   = 'N'
FOUND     = 'F'

        tos_header start

start:  lea     STACK_TOP.w,sp
        move.l  #no_answer,BUS_ERROR_VECTOR.w
        lea     addresses.w,a1
        lea     answers.w,a2

next:   move.l  (a1)+,d0
done:   beq.s   done
        movea.l d0,a0
        movea.l sp,a3
        moveq   #NOTHING,d1
        tst.b   (a0)
        moveq   #FOUND,d1
no_answer:
        movea.l a3,sp
        move.b  d1,(a2)+
        bra.s   next
