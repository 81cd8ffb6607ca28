#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite with ctest:
#  1. the program and its tests under AddressSanitizer and UndefinedBehaviorSanitizer,
#     warnings as errors, on the offscreen Qt platform; the screenshot tests, and one start-up
#     test, on a private Xvfb server with a window manager (the pictures go into build/test,
#     never into docs/);
#  2. the Qt-free core built with clang's libFuzzer, each fuzz target run for a short time;
#  3. the formatting check.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
jobs=$(nproc)

cmake -S "$here" -B "$here/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DNUMBORA_SANITIZE=ON -DNUMBORA_WERROR=ON -DNUMBORA_TESTS=ON -DNUMBORA_BENCH=ON >/dev/null
cmake --build "$here/build/test" -j "$jobs"
export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$here/build/test" --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S "$here" -B "$here/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBORA_CORE_ONLY=ON -DNUMBORA_FUZZ=ON -DNUMBORA_SANITIZE=ON -DNUMBORA_WERROR=ON \
    -DNUMBORA_TESTS=OFF -DNUMBORA_BENCH=OFF >/dev/null
cmake --build "$here/build/fuzz" -j "$jobs"
ctest --test-dir "$here/build/fuzz" --output-on-failure

cmake --build "$here/build/test" --target format-check
