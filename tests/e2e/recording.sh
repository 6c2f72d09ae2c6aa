# A user takes screenshots of the demo and records its music. Other programs judge the files.
source "$(dirname "$0")/program.sh"

PREVIEW=400x300+16+100
SAVE_SCREENSHOT="528 157"
TGA="547 112"
WAV="547 324"
YM="547 340"
START_OR_STOP="528 368"

WAV_HEADER_BYTES=44
BYTES_PER_SECOND=88200

# Keeps the upper digit of each byte: the ST's four bits.
as_levels() {
    sed -E 's/ (.)./\1/g'
}

matches_preview() {
    [[ -e $1 ]] || return
    [[ $(convert -regard-warnings "$1" -auto-orient -alpha off -depth 8 rgb:- | od -An -v -tx1 -w3 | as_levels) == \
       "$(pixels_of $PREVIEW | as_levels)" ]]
}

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

# Besides 86 bytes of header, texts and trailer, it has 16 for each frame that it counts.
is_whole_ym() {
    [[ -e $1 && $(head -c 4 "$1") == YM6! && $(tail -c 4 "$1") == End! ]] || return
    local frames
    frames=$(od -An -j 12 -N 4 -tu4 --endian=big "$1")
    ((frames > 0 && 86 + 16 * frames == $(size_of "$1")))
}

# record_a_second FILE
record_a_second() {
    click $START_OR_STOP
    run_demo
    wait_until holds_a_second "$1"
    stop_on Record
}

start_desktop
start_with_demo
open_page Record
run_demo
stop_on Record

step "The preview shows the last frame at half its size"
wait_until shows_at EE6 216 235

step "Save it as a GIF and as a TGA"
click $SAVE_SCREENSHOT
wait_until matches_preview shot/Vexil_000.gif
click $TGA
click $SAVE_SCREENSHOT
wait_until matches_preview shot/Vexil_000.tga

step "Record a WAV"
record_a_second sound/song_000.wav
click $START_OR_STOP
wait_until is_whole_wav sound/song_000.wav

step "Record a YM"
click $YM
click $START_OR_STOP
run_demo
stop_on Record
click $START_OR_STOP
wait_until is_whole_ym sound/song_000.ym

step "Quitting during a recording leaves a valid file"
click $WAV
record_a_second sound/song_001.wav
quit_program
expect is_whole_wav sound/song_001.wav
