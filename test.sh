#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs every test.
# PRESET picks another build than release; arguments go to ctest. The PostgreSQL tests run on a throwaway server on
# loopback, unless TESSAL_TEST_POSTGRES already names one.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
tools/format.sh --check

if [[ -z ${TESSAL_TEST_POSTGRES:-} ]]; then
    postgres=build/$preset/postgres
    tools/throwaway_postgres.sh stop "$postgres"
    trap 'tools/throwaway_postgres.sh stop "$postgres"' EXIT
    TESSAL_TEST_POSTGRES=$(tools/throwaway_postgres.sh start "$postgres")
    export TESSAL_TEST_POSTGRES
fi
ctest --preset "$preset" -j"$(nproc)" "$@"
