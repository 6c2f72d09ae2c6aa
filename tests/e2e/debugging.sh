# A programmer steps through the start of the demo ROM, where no interrupt can get in the way, and edits memory.
source "$(dirname "$0")/program.sh"

HIGHLIGHT=333
DISC=F00

# The corners of the two views, whose cells are 8 x 16 pixels.
CODE_X=8
MEMORY_X=450
VIEWS_Y=324
CYCLE_COUNTER=88x16+112+265

# The lines of the loop that clears the RAM.
CLR=3
DBF=4

line_y() {
    echo $((VIEWS_Y + 16 * $1 + 7))
}

pc_is_on_line() {
    shows_at $HIGHLIGHT $((CODE_X + 410)) "$(line_y "$1")"
}

has_disc() {
    shows_at $DISC $((CODE_X + 56)) "$(line_y "$1")"
}

click_margin() {
    click $((CODE_X + 20)) "$(line_y "$1")"
}

# cells VIEW_X COLUMN COUNT: an area of the view's first line.
cells() {
    echo "$((8 * $3))x16+$(($1 + 8 * $2))+$VIEWS_Y"
}

# looks_like PIXELS AREA
looks_like() {
    [[ $1 == "$(pixels_of "$2")" ]]
}

are_alike() {
    looks_like "$(pixels_of "$1")" "$2"
}

# give_address KEY ADDRESS
give_address() {
    press "$1"
    wait_until not is_lit Debug
    xdotool type "$2"
    press Return
    wait_until is_lit Debug
}

start_desktop
start_with_demo
open_page Debug
wait_until pc_is_on_line 0

step "Set a breakpoint with the mouse, and F5 to it"
click_margin $DBF
wait_until has_disc $DBF
press F5
wait_until pc_is_on_line $DBF
click_margin $DBF
wait_until not has_disc $DBF

step "F6 steps once round the loop, and F7 runs it to its end"
for line in $CLR $DBF; do
    press F6
    wait_until pc_is_on_line $line
done
press F7
wait_until pc_is_on_line $((DBF + 1))

step "F8 moves on without using a cycle, unlike F6"
cycles=$(pixels_of $CYCLE_COUNTER)
press F8
wait_until pc_is_on_line $((DBF + 2))
expect looks_like "$cycles" $CYCLE_COUNTER
press F6
wait_until not looks_like "$cycles" $CYCLE_COUNTER

step "G and M take both views to 004200"
give_address g 4200
expect not are_alike "$(cells $CODE_X 0 6)" "$(cells $MEMORY_X 0 6)"
give_address m 0x4200
wait_until are_alike "$(cells $CODE_X 0 6)" "$(cells $MEMORY_X 0 6)"

step "Type 42 into the first byte: it looks like the middle of its address, and is another instruction"
instruction=$(pixels_of "$(cells $CODE_X 8 16)")
press ctrl+Tab 4 2
wait_until are_alike "$(cells $MEMORY_X 2 2)" "$(cells $MEMORY_X 8 2)"
expect not looks_like "$instruction" "$(cells $CODE_X 8 16)"

quit_program
