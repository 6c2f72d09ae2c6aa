# Sourced by the other scripts: the Debian packages that Vexil needs, and how to get them.

PROGRAM_PACKAGES=(g++ cmake make ninja-build pkgconf libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev
                  fonts-liberation fonts-dejavu-core)
DEMO_PACKAGES=(binutils-m68k-linux-gnu)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick sox)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

# install_packages NAME...: installs those that are missing. Without apt it can only name them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Vexil needs what these Debian packages provide: $*"
        return
    fi

    local package missing=()
    for package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # Without a terminal of its own, dpkg reports each package once instead of redrawing a progress count.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}"
}
