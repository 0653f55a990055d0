#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite headless, then makes a plain Release build. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
# A PDF printer as the default, so printing is tested for real.
if [ -x scripts/start-printer ]; then scripts/start-printer; fi
export QT_QPA_PLATFORM=offscreen
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$(scripts/build-jobs)"
ctest --preset test
# A plain Release build of everything (programs and benchmark), as a packager
# makes it, so an optimiser-only warning never stops one again.
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(scripts/build-jobs)"
