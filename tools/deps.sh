# Installs the Debian packages the build needs, if any is missing, and tells how many jobs a build
# runs. Sourced by tools/play, tools/test and tools/web.
BONBONIA_PACKAGES=(
  cmake g++ make pkg-config       # the build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev  # window, pictures, text, sound
  librsvg2-bin                    # bakes the SVG art into PNG sheets
  fonts-dejavu-core               # the game's fonts
  python3 fluidsynth timgm6mb-soundfont sox  # renders the tune scores to OGG
  nlohmann-json3-dev              # scenario dumps, replay hashes, analytics lines
  libcli11-dev                    # the command line
  libgtest-dev libbenchmark-dev   # tests and benchmarks
)

install_missing_packages() {
  local missing=()
  for p in "${BONBONIA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# JOBS=N in the environment, else every core (at most `$1` when given). A JOBS that is no whole
# number above 0 stops the script.
build_jobs() {
  if [ -n "${JOBS:-}" ]; then
    if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "JOBS must be a whole number above 0, not '$JOBS'" >&2
      return 1
    fi
    echo "$JOBS"
    return 0
  fi
  local cores
  cores=$(nproc)
  if [ -n "${1:-}" ] && [ "$cores" -gt "$1" ]; then cores=$1; fi
  echo "$cores"
}
