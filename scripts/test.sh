#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs
# every test, then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIS_WERROR=ON -DVIS_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# Debug builds assert that the table is whole after every move, undo and
# redo; the engine's tests and the soak test run again in such a tree, with
# assertions on but optimised, so that the soak test stays quick.
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g" \
    -DVIS_WERROR=ON -DVIS_BUILD_UI=OFF -DVIS_ENGINE_TESTS_ONLY=ON "${launcher[@]}"
cmake --build build-debug -j "$jobs" --target engine_tests
(cd build-debug && ctest --output-on-failure -j "$jobs")

# Fuzz targets need clang's libFuzzer; they get their own build tree.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIS_BUILD_UI=OFF -DVIS_BUILD_TESTS=OFF -DVIS_BUILD_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
bash tests/fuzz/run_fuzzers.sh build-fuzz/bin "${VIS_FUZZ_SECONDS:-60}"
