#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite headless, then makes a plain Release build and runs each
# test program whole on it. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
# A PDF printer as the default, so printing is tested for real.
if [ -x scripts/start-printer ]; then scripts/start-printer; fi
export QT_QPA_PLATFORM=offscreen
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$(scripts/build-jobs)"
ctest --preset test
# A plain Release build of everything (programs, benchmark and tests), as a
# packager makes it, so an optimiser-only warning never stops one again. Each
# test program then runs whole on it, with glibc filling freed and fresh memory
# (MALLOC_PERTURB_): a fault that only the optimiser or the plain allocator
# shows fails here, where the sanitizers' own allocator would hide it.
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(scripts/build-jobs)"
ctest --preset release
