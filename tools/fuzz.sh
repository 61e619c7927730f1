#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: builds the save-file reader's libFuzzer target with clang and runs it.
# Fails on any crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build-fuzz
mkdir -p "$out/corpus"
cp -n tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  tests/fuzz/NrbfReaderFuzz.cpp game/core/PlayerData.cpp engine/nrbf/*.cpp engine/core/Printable.cpp -o "$out/nrbf_reader_fuzz"
"$out/nrbf_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$out/corpus" 2>&1 | tail -25
