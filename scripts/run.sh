#!/usr/bin/env bash
# Sets up, builds and starts Tavorin.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec ./build/tavorin
