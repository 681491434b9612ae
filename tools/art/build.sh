#!/bin/sh
# Builds svgview into build/tools/art/svgview (or the folder given as $1).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../build/tools/art}
mkdir -p "$out"
clang++-19 -std=c++20 -O2 -Wall -Wextra "$here/svgview.cpp" -o "$out/svgview" \
  $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
echo "$out/svgview"
