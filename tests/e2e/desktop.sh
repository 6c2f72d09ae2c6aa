# Sourced by the end-to-end tests, whose arguments are the program and the demo's directory.
# Gives them a home directory and an 800 x 600 X server without a window manager, both private, and the means
# to act and to look there. Nothing here waits for a time, only for a condition.
set -euo pipefail

VEXIL=$(realpath "$1")
DEMO=$(realpath "$2")
PATIENCE_SECONDS=60
SCREENSHOT_OF_FAILURE=$PWD/$(basename "$0" .sh)-failure.png

HOME=$(mktemp -d)
export HOME XDG_CONFIG_HOME=$HOME/.config SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
# The desktop's libraries never free all they take. Vexil's own leaks show on the in-memory host.
export ASAN_OPTIONS=detect_leaks=0
SETTINGS=$XDG_CONFIG_HOME/vexil/settings.txt
cd "$HOME"

clean_up() {
    local job
    for job in $(jobs -p); do
        # The X server needs the chance to remove its socket. A program that hangs would not take it.
        if [[ $job == "${server-}" ]]; then kill "$job"; else kill -KILL "$job"; fi 2>/dev/null || true
    done
    wait
    rm -rf "$HOME"
}
trap clean_up EXIT

# ---- Checks ----

step() {
    echo "$*"
}

fail() {
    echo "FAILED: $*" >&2
    [[ -v DISPLAY ]] && import -window root "$SCREENSHOT_OF_FAILURE" && echo "See $SCREENSHOT_OF_FAILURE" >&2
    exit 1
}

not() {
    ! "$@"
}

expect() {
    "$@" || fail "$*"
}

wait_until() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

# ---- Processes ----

# A server started before has left its number in .display, and the new one may not have emptied it yet.
start_desktop() {
    rm -f .display
    Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>.display 2>.server-log &
    server=$!
    wait_until test -s .display
    export DISPLAY=:$(<.display)
}

# Leaves the process id in $program.
start_program() {
    "$VEXIL" &
    program=$!
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# wait_for_clean_exit PID
wait_for_clean_exit() {
    wait_until has_ended "$1"
    wait "$1" || fail "the program ended with status $?"
}

# ---- Acting ----

# click X Y
click() {
    xdotool mousemove "$1" "$2" click 1
}

# press KEY...
press() {
    xdotool key "$@"
}

# ---- Looking. An area is WIDTHxHEIGHT+X+Y; a colour is the ST's three hex digits. ----

pixels_of() {
    import -silent -window root -crop "$1" -depth 8 rgb:- | od -An -v -tx1 -w3
}

# shows COLOUR AREA: whether any pixel there has that colour.
shows() {
    local pixels
    pixels=$(pixels_of "$2") || fail "the screen cannot be read"
    grep -qi "^ ${1:0:1}. ${1:1:1}. ${1:2:1}.$" <<<"$pixels"
}

# shows_at COLOUR X Y
shows_at() {
    shows "$1" "1x1+$2+$3"
}
