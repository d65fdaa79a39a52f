# Sourced by the desktop tests: a private X display and home folder, and ways to act and to look on that display.
# With TESSARAL_FRAMES set, `screenshot` leaves its pictures in that folder.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2' ERR

sandbox=$(mktemp -d)
# Closing the display also ends the programs that those of the test have started.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$sandbox"' EXIT

export LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$sandbox/config SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The X and font libraries keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

# eventually COMMAND...: fails the test unless the command comes to succeed.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "never came true: $*" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# start_display WIDTHxHEIGHT
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$sandbox/display" 2>/dev/null &
    eventually test -s "$sandbox/display"
    DISPLAY=:$(<"$sandbox/display")
    export DISPLAY
    rm "$sandbox/display"
}

# find_window TITLE: waits for the window, and sets `window` to it.
find_window() { eventually is_shown "$1"; }
is_gone() { ! is_shown "$1"; }
is_shown() {
    local facts
    facts=$(xwininfo -int -name "$1" 2>/dev/null) && [[ $facts == *IsViewable* && $facts =~ id:\ ([0-9]+) ]] &&
        window=${BASH_REMATCH[1]}
}

# click X Y: a press and a release in one breath, inside `window`.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# has_pixel X Y RRGGBB: inside `window`.
has_pixel() { [[ $(xwd -silent -id "$window" | convert xwd:- -depth 8 -format "%[hex:p{$1,$2}]" info:) == "$3" ]]; }

screenshot() {
    [[ -n ${TESSARAL_FRAMES:-} ]] || return 0
    mkdir -p "$TESSARAL_FRAMES"
    sleep 0.3
    xwd -silent -root | convert xwd:- "$TESSARAL_FRAMES/$1.png"
}
