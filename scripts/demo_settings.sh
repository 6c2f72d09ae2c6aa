# Sourced by scripts/run: the settings with which a newcomer starts.

# stored_path PATH: as the settings hold it. Drive H: is the home directory and C: the root.
stored_path() {
    local path=$1 home=${HOME%/}
    if [[ $path == "$home"/* ]]; then path=H:${path#"$home"}; else path=C:$path; fi
    path=${path//%/%25}
    printf '%s' "${path//\//\\}"
}

# offer_demo DIRECTORY: unless there are settings, makes its ROM the active TOS and puts its disk in drive A.
offer_demo() {
    local settings=${XDG_CONFIG_HOME:-$HOME/.config}/vexil/settings.txt demo
    [[ ! -e $settings ]] || return 0

    demo=$(stored_path "$1/")
    mkdir -p "$(dirname "$settings")"
    printf 'SOFTWARE\\Vexil\\%s = %s\n' \
        'Disks\Directory' "\"$demo\"" \
        'Disks\DriveA' "\"${demo}vexil.st\"" \
        'ROMS\Active0' 1 \
        'ROMS\Count' 1 \
        'ROMS\ROM0' "\"${demo}vexil.img\"" >"$settings"
}
