#!/usr/bin/env bash
# Runs one fuzz target for a while: tests/fuzz/run.sh courses|clips|records|richtext|requests [seconds, 600 by default].
# Its corpus and any failing input stay in build/fuzz/runs/<target>. Build the targets first with the fuzz preset.
set -euo pipefail
cd "$(dirname "$0")/../.."

target=$1
seconds=${2:-600}
run=build/fuzz/runs/$target
mkdir -p "$run/seeds" "$run/corpus" "$run/found"
[[ -d tests/fuzz/seeds/$target ]] && cp tests/fuzz/seeds/"$target"/* "$run/seeds/"

options=(-max_len=4096)
case $target in
courses)
    # Each course's three tables, whole and cut short, split by form feeds.
    options=(-max_len=40000)
    for course in hosted/courses/*/; do
        name=$(basename "$course")
        { cat "$course"Units.tsv; printf '\f'; cat "$course"Packs.tsv; printf '\f'; cat "$course"Cards.tsv; } >"$run/seeds/$name"
        { head -12 "$course"Units.tsv; printf '\f'; head -12 "$course"Packs.tsv; printf '\f'; head -12 "$course"Cards.tsv; } \
            >"$run/seeds/$name-short"
    done
    ;;
clips)
    # The game's own sounds, as files and as the base64 text that a speech bucket holds.
    options=(-max_len=12000)
    for sound in assets/audio/sfx/tick.ogg assets/audio/sfx/tap.ogg assets/audio/sfx/platform-back.ogg; do
        name=$(basename "$sound" .ogg)
        { printf '\0'; cat "$sound"; } >"$run/seeds/$name"
        { printf '\1'; base64 -w0 "$sound"; } >"$run/seeds/$name-base64"
    done
    for clip in tests/fuzz/seeds/clips/*; do { printf '\1'; tail -c +2 "$clip" | base64 -w0; } >"$run/seeds/$(basename "$clip")-base64"; done
    ;;
richtext)
    # The story's lines that carry markup.
    cut -f4 assets/story/lines.tsv | grep '<' | sed -n 1,60p | split -l1 - "$run/seeds/line-"
    options+=(-dict=tests/fuzz/richtext.dict)
    ;;
records)
    # A game document holds the whole adventure as text.
    options=(-max_len=8192)
    ;;
requests) options+=(-dict=tests/fuzz/requests.dict) ;;
esac

export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0
exec build/fuzz/bin/fuzz-"$target" "${options[@]}" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -artifact_prefix="$run/found/" "$run/corpus" "$run/seeds"
