# Without a display, or without a font, the program ends with one line on standard error.
source "$(dirname "$0")/desktop.sh"

# is_refused WORD: and that word is in the line.
is_refused() {
    not "$VEXIL" 2>complaint && cat complaint && [[ $(wc -l <complaint) == 1 ]] && grep -qi "$1" complaint
}

step "No display"
(unset SDL_VIDEODRIVER && expect is_refused display)

step "No font"
start_desktop
echo '<fontconfig><cachedir>cache</cachedir></fontconfig>' >fonts.conf
FONTCONFIG_FILE=$PWD/fonts.conf expect is_refused font
