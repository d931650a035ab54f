# Shared set-up for scripts/play, scripts/test and scripts/bench: installs the Debian
# packages the build needs, then configures and builds one build folder.
# Sourced, not run. Callers set BUILD_DIR and CMAKE_ARGS first (and call grocer_parse_jobs
# for the job count).

GROCER_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Needed to build and test. ccache and lld only speed the build up, but they are
# cheap and the later machines may have two cores, so we ask for them too.
GROCER_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
                 nlohmann-json3-dev libssl-dev ccache lld
                 libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
                 librecast-dev libbox2d-dev libcli11-dev clang-format xvfb xauth)

grocer_missing_packages() {
  local missing=() p
  for p in "${GROCER_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

grocer_install_packages() {
  local missing
  missing=$(grocer_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing
  else
    echo "Grocer needs these Debian packages. Install them with:"
    echo "  sudo apt-get install $missing"
    exit 1
  fi
}

# The number of compile (and test) jobs: `-j N` or `-jN` as the script's first argument, else
# $GROCER_JOBS, else one a core. A shared machine wants fewer than all of its cores. Sets
# GROCER_JOBS, and GROCER_ARGS to the arguments after the job count:
#   grocer_parse_jobs "$@"; set -- "${GROCER_ARGS[@]}"
grocer_parse_jobs() {
  GROCER_JOBS="${GROCER_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  GROCER_ARGS=("$@")
  case "${1:-}" in
    -j)
      if [ $# -lt 2 ]; then
        echo "-j needs a number of jobs" >&2
        exit 2
      fi
      GROCER_JOBS="$2"
      GROCER_ARGS=("${@:3}")
      ;;
    -j*)
      GROCER_JOBS="${1#-j}"
      GROCER_ARGS=("${@:2}")
      ;;
  esac
  if ! [[ "$GROCER_JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "the number of jobs must be a whole number above 0, not '$GROCER_JOBS'" >&2
    exit 2
  fi
}

grocer_build() {
  cmake -S "$GROCER_ROOT" -B "$BUILD_DIR" -G Ninja "${CMAKE_ARGS[@]}"
  cmake --build "$BUILD_DIR" --parallel "${GROCER_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}
