# Plays the real program in a real window. Runs under xvfb-run, with no sound device.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=none

# A real clock cannot be stepped, so each move is repeated until it shows. CTest's limit ends the wait.
keep_trying() {
    until "$@"; do
        kill -0 "$game" || fail "the game ended during: $*"
        sleep 0.1
    done
}
find_window() { found=$(xdotool search --onlyvisible --name "$1"); }
launch() {
    "$build/marblewick" --data-dir "$scratch/data" --resources "$resources" &
    game=$!
    keep_trying find_window '^Marblewick$'
    window=$found
}

# Play and the hidden-object icon both lie under this point; that mode notes its first visit.
click_until_visited() {
    xdotool mousemove --window "$window" 640 480 click 1
    [[ $(saved NewInstalled) == 1 ]]
}
[[ $(saved NewInstalled) == null ]] || fail "a fresh store is not fresh"
launch
xdotool getwindowgeometry "$window" | grep -q 1280x768 || fail "the window is not 1280 x 768"
keep_trying click_until_visited
kill -9 "$game"
wait "$game" || true

# The exit dialog's Quit button lies under this point, and nothing of the menu does.
launch
while kill -0 "$game" 2>/dev/null; do
    xdotool windowfocus "$window" key Escape mousemove --window "$window" 400 488 click 1 2>/dev/null || true
    sleep 0.1
done
wait "$game" || fail "quitting gave status $?"
