#!/usr/bin/env bash
# Installs clang and its sanitizers where they are missing, and builds the libFuzzer targets:
# build/fuzz/bin/fuzz-<target> (see docs/testing.md).
source "$(dirname "$0")/common.sh"

install_packages clang
build fuzz fuzzers
