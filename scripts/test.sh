#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Sets up, builds and runs every test, offscreen (no display needed), as many at a time as there
# are cores. Each entry has its own timeout (tests/CMakeLists.txt); 300 s is for any without.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd build
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 300 "$@"
