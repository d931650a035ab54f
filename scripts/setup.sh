# Shared set-up for scripts/play, scripts/test and scripts/bench: installs the Debian
# packages the build needs, then configures and builds one build folder.
# Sourced, not run. Callers set BUILD_DIR and CMAKE_ARGS first.

GROCER_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Needed to build and test. ccache and lld only speed the build up, but they are
# cheap and the later machines may have two cores, so we ask for them too.
GROCER_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
                 nlohmann-json3-dev libssl-dev ccache lld
                 libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
                 librecast-dev libbox2d-dev libcli11-dev xvfb xauth)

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

grocer_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$GROCER_ROOT" -B "$BUILD_DIR" -G Ninja "${CMAKE_ARGS[@]}"
  cmake --build "$BUILD_DIR" --parallel "$jobs"
}
