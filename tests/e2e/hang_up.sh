# The terminal that started Vexil is closed, and hangs up on it. That is a clean quit, as a request to end is.
source "$(dirname "$0")/program.sh"

hang_up() {
    kill -HUP "$program"
    wait_for_clean_exit "$program"
}

start_desktop

step "While the ST runs"
start_with_demo
run_demo
hang_up
expect has_saved_settings

step "While the ST runs and its music is recorded"
rm "$SETTINGS"
start_with_demo
open_page Record
start_recording_a_second sound/song_000.wav
hang_up
expect has_saved_settings
expect is_whole_wav sound/song_000.wav

step "Under nohup it runs on"
nohup "$VEXIL" >/dev/null 2>&1 &
program=$!
wait_until is_lit Disk_Menu
kill -HUP "$program"
open_page Options
expect not has_ended "$program"
quit_program
