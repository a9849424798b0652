# Runs the library in a real JVM, which checks every JNI call.
source "$(dirname "$0")/common.sh"
here=$(dirname "$0")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

javac -d "$scratch/classes" "$here"/../../hosts/jni/java/org/marblewick/*.java "$here"/java/*.java

# A sanitized library needs its runtime loaded first, and the JVM keeps its signals and its leaks.
sanitizer=$(ldd "$build/libmarblewick.so" | awk '/libasan/ { print $3 }')
LD_PRELOAD=${sanitizer:+$sanitizer $(g++ -print-file-name=libstdc++.so)} ASAN_OPTIONS=handle_segv=0:detect_leaks=0 \
    java -Xcheck:jni -Djava.library.path="$build" -cp "$scratch/classes" HostTest "$resources" "$scratch/data" \
    >"$scratch/log" 2>&1 || fail "$(cat "$scratch/log")"

! grep -E 'WARNING|FATAL' "$scratch/log" || fail "the JVM complained"
grep -qF 'HostJNI: Failed to find static java method. Class name: HostTest$Bare, method name: isInterstitialAdAvailble, signature: ()Z' \
    "$scratch/log" || fail "the missing method was not logged"
[[ $(saved HOTotalCoin) == 200 ]] || fail "the reward did not reach the game: $(saved HOTotalCoin) coins"
