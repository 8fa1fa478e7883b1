#!/usr/bin/env bash
# Formats the C++ sources. With --check it only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P"$(nproc)" -n64 clang-format-19 "${mode[@]}"
