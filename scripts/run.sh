#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Sets up, builds and starts Tavorin: the app alone, not the tests and tools test.sh builds.
set -euo pipefail
build_targets=(tavorin)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec ./build/tavorin
