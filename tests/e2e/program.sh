# Sourced by the end-to-end tests: where things are on Vexil's screen, and what they look like.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/demo_settings.sh"
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

WHITE=FFF
LABEL=CCF
WARNING_SIGN=FC4
QUESTION_SIGN=65F
MIDDLE=400x60+200+270

# The middle of each word of the toolbar.
declare -A TOOLBAR_X=([Debug]=220 [Disk_Menu]=345 [Options]=480 [Record]=597 [Run]=687 [Quit]=760)
TOOLBAR_Y=28

click_toolbar() {
    click "${TOOLBAR_X[$1]}" $TOOLBAR_Y
}

# Not while a modal dialog dims it.
is_lit() {
    shows $WHITE "20x10+$((TOOLBAR_X[$1] - 10))+$TOOLBAR_Y"
}

# The button under the mouse is lit too, so the mouse goes to the logo.
open_page() {
    click_toolbar "$1"
    xdotool mousemove 100 $TOOLBAR_Y
    wait_until is_only_lit "$1"
}

is_only_lit() {
    local word
    for word in "${!TOOLBAR_X[@]}"; do
        if [[ $word == "$1" ]]; then is_lit "$word"; else not is_lit "$word"; fi || return
    done
}

start_on_disk_menu() {
    start_program
    wait_until is_lit Disk_Menu
}

# As scripts/run does on the first start.
start_with_demo() {
    offer_demo "$DEMO"
    start_on_disk_menu
}

# The sun is part of the picture that the ROM reads from the disk.
shows_demo() {
    shows_at EE6 400 270
}

run_demo() {
    click_toolbar Run
    wait_until shows_demo
}

# stop_on PAGE
stop_on() {
    press F12
    wait_until is_only_lit "$1"
}

quit_program() {
    click_toolbar Quit
    wait_until shows $QUESTION_SIGN $MIDDLE
    press Return
    wait_for_clean_exit "$program"
}

# has_setting LINE
has_setting() {
    grep -qxF "SOFTWARE\\Vexil\\$1" "$SETTINGS"
}

# has_saved_settings [RAM_SIZE_INDEX]: saved by the program, for what scripts/run offers has no RAM size.
has_saved_settings() {
    has_setting "Machine\\RAMSize = ${1:-2}"
}

# ---- The Record page ----

START_OR_STOP="528 368"

WAV_HEADER_BYTES=44
BYTES_PER_SECOND=88200

size_of() {
    stat -c %s "$1" 2>/dev/null || echo 0
}

holds_a_second() {
    (($(size_of "$1") > BYTES_PER_SECOND))
}

# Its header counts all of its samples, and they are not silence.
is_whole_wav() {
    local samples
    samples=$(soxi -s "$1" 2>/dev/null) && ((WAV_HEADER_BYTES + 2 * samples == $(size_of "$1"))) &&
        sox "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { loud = $3 > 0.01 } END { exit !loud }'
}

# Leaves the demo running a second into the recording of FILE.
start_recording_a_second() {
    click $START_OR_STOP
    run_demo
    wait_until holds_a_second "$1"
}

# record_a_second FILE
record_a_second() {
    start_recording_a_second "$1"
    stop_on Record
}
