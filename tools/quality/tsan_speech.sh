#!/usr/bin/env bash
# The live voice's thread and the mixer under ThreadSanitizer, on its own:
# builds the one target that has them (live_sound_tsan, see tests/CMakeLists.txt)
# in the build folder and runs it on SDL's dummy audio device.  ctest runs
# the same as LiveSoundUnderThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${RAKETA_BUILD_DIR:-build}
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake -S . -B "$out" -DRAKETA_TESTS=ON -DRAKETA_BENCH=OFF
fi
cmake --build "$out" -j"$(nproc)" --target live_sound_tsan
SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$out/tests/live_sound_tsan"
