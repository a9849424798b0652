# Whatever is wrong with its surroundings, the program says so in one line and does not crash.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy EGL_LOG_LEVEL=fatal
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_complaint() {
    local about=$1 status=0
    shift
    "$build/marblewick" --data-dir "$scratch/data" "$@" 2>"$scratch/said" || status=$?
    [[ $status == 1 && $(wc -l <"$scratch/said") == 1 ]] && grep -qF -- "$about" "$scratch/said" ||
        fail "expected one line about $about, but got status $status and: $(cat "$scratch/said")"
}

[[ $("$build/marblewick" --help) == *--data-dir*--max-texture* ]] || fail "--help does not help"
expect_complaint --frobnicate --frobnicate
expect_complaint --max-texture --max-texture 1024
expect_complaint "no display" --resources "$resources"

export SDL_VIDEODRIVER=offscreen
SDL_AUDIODRIVER= expect_complaint "$scratch/nowhere" --resources "$scratch/nowhere"

# Each case keeps so many bytes of a file that the splash needs; -1 removes it.
while read -r bytes file; do
    rm -rf "$scratch/spoilt"
    cp -rs "$resources" "$scratch/spoilt"
    rm "$scratch/spoilt/$file"
    ((bytes < 0)) || head -c "$bytes" "$resources/$file" >"$scratch/spoilt/$file"
    expect_complaint "$file" --resources "$scratch/spoilt"
done <<'CASES'
-1 SpaceScreenLandscape.png
10 SpaceScreenLandscape.png
5000 SpaceScreenLandscape.png
-1 cheer.mp3
0 cheer.mp3
20 cheer.mp3
20 Cleaning_BG_Music.mp3
CASES
