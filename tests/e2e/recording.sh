# A user takes screenshots of the demo and records its music. Other programs judge the files.
source "$(dirname "$0")/program.sh"

PREVIEW=400x300+16+100
SAVE_SCREENSHOT="528 157"
TGA="547 112"
WAV="547 324"
YM="547 340"

# Keeps the upper digit of each byte: the ST's four bits.
as_levels() {
    sed -E 's/ (.)./\1/g'
}

matches_preview() {
    [[ -e $1 ]] || return
    [[ $(convert -regard-warnings "$1" -auto-orient -alpha off -depth 8 rgb:- | od -An -v -tx1 -w3 | as_levels) == \
       "$(pixels_of $PREVIEW | as_levels)" ]]
}

# Besides 86 bytes of header, texts and trailer, it has 16 for each frame that it counts.
is_whole_ym() {
    [[ -e $1 && $(head -c 4 "$1") == YM6! && $(tail -c 4 "$1") == End! ]] || return
    local frames
    frames=$(od -An -j 12 -N 4 -tu4 --endian=big "$1")
    ((frames > 0 && 86 + 16 * frames == $(size_of "$1")))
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
