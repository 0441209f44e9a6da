# Shared by the scripts: installing the Debian packages they need, and the one build folder of play and test.

# mirel_need_packages WHAT PACKAGE...
# Installs the packages that are missing, saying which and what for (WHAT), with apt's own progress: as root
# directly, otherwise with sudo; when neither can be done, prints the exact command to run and stops.
mirel_need_packages() {
  local what=$1 missing=() unknown=0 p
  shift
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are needed $what: ${missing[*]}" >&2
      echo "Install them as root with:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "== installing the Debian packages needed $what: ${missing[*]}"
  MIREL_INSTALLED_PACKAGES=1
  # A fresh machine may have no package lists yet: fetch them first when apt does not know a package.
  for p in "${missing[@]}"; do
    apt-cache show --no-all-versions "$p" >/dev/null 2>&1 || unknown=1
  done
  # Another apt run may hold the lock for a while; wait for it instead of failing.
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  if [ "$unknown" -eq 1 ]; then
    "${apt[@]}" update
  fi
  if ! "${apt[@]}" install -y "${missing[@]}"; then
    [ "$unknown" -eq 0 ] || exit 1
    echo "== the package lists may be out of date: updating them and trying again"
    "${apt[@]}" update
    "${apt[@]}" install -y "${missing[@]}"
  fi
}

# What the game needs to build and run; qt6-tools-dev and qt6-l10n-tools compile the translations (CMake's
# LinguistTools, lupdate and lrelease), qt6-translations-l10n has Qt's own (the OK and Cancel of its boxes).
MIREL_BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation2 libcsv-dev
  libgumbo-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What scripts/package needs beyond those: debhelper with its CMake support, dpkg-buildpackage (dpkg-dev), lintian.
MIREL_PACKAGE_PACKAGES=(debhelper dpkg-dev lintian)

# mirel_configure_build SOURCE_DIR BUILD_DIR
# scripts/play and scripts/test share build/ and configure it alike, so that neither undoes the other; play then
# builds only the `programs` target, test everything. Tests are left out while GoogleTest is not installed.
mirel_configure_build() {
  cmake -S "$1" -B "$2" -DMIREL_BUILD_TESTS=ON -DMIREL_WERROR=ON >/dev/null
}
