#!/usr/bin/env bash
# Installs everything, builds, and runs every test: the C++ unit tests, the desktop tests under Xvfb, the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and the page tests in Chromium.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

scripts/install-deps.sh

echo "== build"
scripts/build.sh "$root/build"

echo "== C++ unit tests"
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600 -L unit)

echo "== desktop tests (each in its own Xvfb; two at a time so window timings stay realistic)"
(cd build && ctest --output-on-failure --parallel 2 --timeout 600 -L desktop)

echo "== C++ unit tests under sanitizers"
scripts/build.sh "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DPELICORVA_SANITIZE=ON -DPELICORVA_BUNDLE_PAGES=OFF
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --parallel "$jobs" -L unit --timeout 600)

echo "== page tests"
npm run --silent test:pages
