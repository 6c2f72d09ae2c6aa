# The X server goes away under Vexil, as when its user logs out or the server crashes. Whatever Vexil is
# doing, it keeps what Quit keeps and ends within two seconds, with a failing status and a line that says why.
source "$(dirname "$0")/program.sh"

LONGEST_END_MICROSECONDS=2000000
RAM_4MB="426 156"
ADD_ROM="680 335"

microseconds() {
    echo "${EPOCHREALTIME/./}"
}

# start_case WHAT: a new X server and a first start, with what the program says kept in .complaint.
start_case() {
    step "$1"
    rm -f "$SETTINGS"
    start_desktop
    offer_demo "$DEMO"
    "$VEXIL" 2>.complaint &
    program=$!
    wait_until is_lit Disk_Menu
}

# As at the end of a session. A server that is killed outright would leave its socket for the next one.
kill_server() {
    kill "$server"
    wait "$server" || true
    unset DISPLAY
}

# lose_display: and sees the program end in time, with status 1 and one line that names the cause.
lose_display() {
    local start status=0
    start=$(microseconds)
    kill_server
    until has_ended "$program"; do
        (($(microseconds) - start <= LONGEST_END_MICROSECONDS)) || fail "it runs on without its display"
        sleep 0.01
    done
    step "  it ended $((($(microseconds) - start) / 1000)) ms after its display"
    wait "$program" || status=$?
    ((status == 1)) || fail "the program ended with status $status"
    [[ $(wc -l <.complaint) == 1 ]] && grep -q "connection to the display" .complaint ||
        fail "it said: $(<.complaint)"
}

start_case "On a page, just after a setting has changed"
open_page Options
click $RAM_4MB
wait_until shows_at $WHITE $RAM_4MB
lose_display
expect has_saved_settings 3

start_case "While the ST runs"
run_demo
lose_display
expect has_saved_settings

start_case "While the debugger runs the ST"
open_page Debug
press F5
wait_until shows_demo
lose_display
expect has_saved_settings

start_case "While a message box waits for an answer"
click_toolbar Quit
wait_until shows $QUESTION_SIGN $MIDDLE
lose_display
expect has_saved_settings

start_case "While the file dialog is open"
open_page Options
click $ADD_ROM
wait_until not is_lit Options
lose_display
expect has_saved_settings

start_case "While the ST runs and its music is recorded"
open_page Record
start_recording_a_second sound/song_000.wav
lose_display
expect has_saved_settings
expect is_whole_wav sound/song_000.wav
