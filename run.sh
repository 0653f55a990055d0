#!/usr/bin/env bash
# Builds and starts one of the two programs: ./run.sh palvera | ./run.sh tendrik
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-palvera}"
case "$program" in
  palvera|tendrik) ;;
  *) echo "usage: ./run.sh palvera|tendrik" >&2; exit 2 ;;
esac
scripts/install-deps
cmake --preset run >/dev/null
cmake --build --preset run --parallel "$(scripts/build-jobs)" --target "$program"
exec "build/run/$program"
