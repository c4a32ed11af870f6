#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType for the browser, once, from Debian's
# source packages with Debian's emscripten (its own ports download their sources and fail here).
# Usage: cmake/web-deps.sh DEPS_FOLDER. Installs into DEPS_FOLDER/prefix; a library already built
# there is skipped, so later builds take seconds.
set -euo pipefail

deps=$(realpath -m "$1")
prefix=$deps/prefix
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}  # JOBS=N: as tools/web
mkdir -p "$deps/src" "$deps/build" "$prefix"

packages=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf)
built() { [ -f "$prefix/.built-$1" ]; }

# Debian's sources need a deb-src line: a copy of the bookworm stanza.
add_source_list() {
  grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  echo "Adding a deb-src copy of the bookworm stanza"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $sudo tee /etc/apt/sources.list.d/bonbonia-deb-src.sources > /dev/null
  $sudo apt-get update -qq
}

# The unpacked source folder of a package ("libsdl2" -> src/libsdl2-2.26.5+dfsg).
source_dir() {
  find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | head -n 1
}

fetch_sources() {
  local wanted=()
  for p in "${packages[@]}"; do
    built "$p" || [ -n "$(source_dir "$p")" ] || wanted+=("$p")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  add_source_list
  (cd "$deps/src" && apt-get source -qq "${wanted[@]}")
}

# build NAME CMAKE_OPTIONS...: configure, build and install one library, logging to build/NAME.log.
build() {
  local name=$1
  shift
  built "$name" && return 0
  local src
  src=$(source_dir "$name")
  local log=$deps/build/$name.log
  echo "Building $name for the browser (log: $log)"
  if ! {
    emcmake cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$deps/build/$name" -j "$jobs" &&
      cmake --install "$deps/build/$name"
  } > "$log" 2>&1; then
    echo "Building $name failed; the end of its log:" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  touch "$prefix/.built-$name"
}

# The header-only libraries are Debian's own, copied so that the browser build sees them
# without the rest of /usr/include.
copy_headers() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  for lib in nlohmann:nlohmann_json CLI:CLI11; do
    cp -r "/usr/include/${lib%%:*}" "$prefix/include/"
    cp -r "/usr/share/cmake/${lib##*:}" "$prefix/share/cmake/"
  done
}

copy_headers
fetch_sources
# SDL2's configure step is long and single-threaded: FreeType builds beside it.
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
sdl=$!
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
wait "$sdl"
build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF &
image=$!
build libsdl2-mixer -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF &
mixer=$!
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
wait "$image"
wait "$mixer"
