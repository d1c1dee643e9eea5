#!/usr/bin/env bash
# Builds and runs the benchmarks: a loading plus a saving pass against a plain copy.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset bench
cmake --build --preset bench
build/bench/bench/rivalkit_bench "$@"
build/bench/bench/rivalkit_finder_bench
