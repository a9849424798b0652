# Shared by the tests that start real programs. Each is given the build folder and the resources.
set -euo pipefail
build=$1
resources=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The value that the game has saved in $scratch/data under a key.
saved() {
    echo "get $1" | "$build/marblewick-drive" --data-dir "$scratch/data" | sed 's/.*:\(.*\)}/\1/'
}
