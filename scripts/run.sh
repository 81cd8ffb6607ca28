#!/usr/bin/env bash
# Sets up, builds and starts Numbora (in the directory it is started from, where its
# NUMBORA.INI lives).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNUMBORA_TESTS=OFF -DNUMBORA_BENCH=OFF >/dev/null
cmake --build "$here/build/release" --target numbora
exec "$here/build/release/shell/numbora" "$@"
