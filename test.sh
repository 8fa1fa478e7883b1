#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs every test.
# PRESET picks another build than release; arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
tools/format.sh --check
ctest --preset "$preset" -j"$(nproc)" "$@"
