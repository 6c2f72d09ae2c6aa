# A newcomer adds a TOS, inserts a disk, runs, resets, quits, and finds it all again.
source "$(dirname "$0")/program.sh"

FIRST_ROM_ROW="60 377"
ACTIVE_CELL=30x14+542+370
FIRST_IMAGE_ROW="80 400"
DRIVE_A_LABEL=10x10+420+100

# shows_key CODE: the demo shows the last scan code on seven lamps, bit 6 first.
shows_key() {
    local lamp colours=(66C CCE)
    for lamp in {0..6}; do
        shows_at "${colours[$1 >> (6 - lamp) & 1]}" $((214 + 16 * lamp)) 542 || return
    done
}

# shows_pointer X Y: with its tip there.
shows_pointer() {
    shows EEE "12x12+$1+$2"
}

mkdir "Données ST"
cp "$DEMO/vexil.img" "$DEMO/vexil.msa" "Données ST"
start_desktop
start_on_disk_menu

step "Run without a TOS gives the warning"
click_toolbar Run
wait_until shows $WARNING_SIGN $MIDDLE
press Return
wait_until is_lit Disk_Menu

step "Add the ROM through the file dialog, and set it active"
open_page Options
click 680 335 # Add
wait_until not is_lit Options
click 200 195 # the first entry, which is the directory
press Return
click 300 195 # vexil.img, too far from the last click to make a double one
press Return
wait_until shows $LABEL 60x14+10+370
click $FIRST_ROM_ROW
expect not shows $WHITE $ACTIVE_CELL
click 603 335 # Set Active
wait_until shows $WHITE $ACTIVE_CELL

step "Insert the disk"
open_page Disk_Menu
click 19 114 # the button that opens drive H:
click 90 132 # its first directory
click $FIRST_IMAGE_ROW
expect not shows $WHITE $DRIVE_A_LABEL
click 514 79 # Insert
wait_until shows $WHITE $DRIVE_A_LABEL

step "Run: the picture, a key and the mouse"
run_demo
press a
wait_until shows_key 0x1E
expect shows_pointer 560 420
xdotool mousemove_relative -- -100 -20
wait_until shows_pointer 360 380
expect not shows_pointer 560 420

step "F11 holds the machine in reset, and it starts afresh"
xdotool keydown F11
wait_until shows_at 000 400 270
xdotool keyup F11
wait_until shows_pointer 560 420
wait_until shows_demo
expect shows_key 0

step "F12, and quit"
stop_on Disk_Menu
quit_program
expect has_setting 'ROMS\ROM0 = "H:\Données ST\vexil.img"'
expect has_setting 'Disks\DriveA = "H:\Données ST\vexil.msa"'

step "The next start finds the settings"
start_on_disk_menu
wait_until shows $WHITE $DRIVE_A_LABEL
run_demo
stop_on Disk_Menu

step "A second instance is refused, and the first goes on"
first=$program
rm "$SETTINGS"
start_program
wait_until shows $WARNING_SIGN $MIDDLE
press Return
wait_for_clean_exit "$program"
expect test ! -e "$SETTINGS"
wait_until is_lit Disk_Menu
run_demo

step "A request to end is a clean quit, also while the machine runs"
kill -TERM "$first"
wait_for_clean_exit "$first"
expect has_setting 'ROMS\Active0 = 1'

step "The settings that scripts/run offers make Run work at once"
rm "$SETTINGS"
start_with_demo
run_demo
stop_on Disk_Menu
quit_program
