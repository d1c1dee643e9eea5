# Package lists shared by the scripts, by their Debian and Ubuntu names. Other
# distributions' names for them are in PACKAGE_NAMES below.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n
  libssl-dev fonts-dejavu-core fonts-liberation)
TEST_PACKAGES=(libgtest-dev clang clang-tidy libclang-rt-14-dev desktop-file-utils appstream)
BENCH_PACKAGES=(libbenchmark-dev)
# Rivalkit.exe, cross-built with mingw-w64; its tests run under Wine (Xvfb for the window's).
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64 googletest)
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb)

# A release: the zip, the Debian package and lintian to check it.
RELEASE_PACKAGES=(zip dpkg-dev lintian)
# Checking a release: unzip, and the Windows programs' packages for the exe under Wine.
RELEASE_TEST_PACKAGES=(unzip xdotool debootstrap)

# The start-up benchmark and the screenshot run the window on a virtual X server; the
# benches time their runs and make their tables in Python.
DESKTOP_TOOL_PACKAGES=(xvfb x11-utils x11-xserver-utils xdotool imagemagick dbus-daemon at-spi2-core
  python3)

# Debian name: Fedora name, Arch name.
declare -A PACKAGE_NAMES=(
  [cmake]="cmake cmake"
  [ninja-build]="ninja-build ninja"
  [g++]="gcc-c++ gcc"
  [pkg-config]="pkgconf-pkg-config pkgconf"
  [qt6-base-dev]="qt6-qtbase-devel qt6-base"
  [qt6-translations-l10n]="qt6-qttranslations qt6-translations"
  [libssl-dev]="openssl-devel openssl"
  [fonts-dejavu-core]="dejavu-sans-fonts ttf-dejavu"
  [fonts-liberation]="liberation-sans-fonts ttf-liberation"
  [libgtest-dev]="gtest-devel gtest"
  [clang]="clang clang"
  [libclang-rt-14-dev]="compiler-rt compiler-rt"
  [desktop-file-utils]="desktop-file-utils desktop-file-utils"
  [appstream]="appstream appstream"
  [libbenchmark-dev]="google-benchmark-devel benchmark"
  [xvfb]="xorg-x11-server-Xvfb xorg-server-xvfb"
  [x11-utils]="xdpyinfo xorg-xdpyinfo"
  [x11-xserver-utils]="xrdb xorg-xrdb"
  [xdotool]="xdotool xdotool"
  [imagemagick]="ImageMagick imagemagick"
  [dbus-daemon]="dbus-daemon dbus"
  [at-spi2-core]="at-spi2-core at-spi2-core"
  [python3]="python3 python"
  [g++-mingw-w64-x86-64]="mingw64-gcc-c++ mingw-w64-gcc"
  [googletest]="gtest-devel gtest"
  [wine]="wine wine"
  [wine64]="wine wine"
  [zip]="zip zip"
  [dpkg-dev]="dpkg-dev dpkg"
  [lintian]="lintian lintian"
  [unzip]="unzip unzip"
)

# Prints the first free X display number from the one given on (default 90), for a
# virtual X server of a script's own.
free_display() {
  local display="${1:-90}"
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  echo "$display"
}

# For the screenshot scripts: in the window shown, clicks the English flag when language
# is "en" and turns to page (0 to 3), then photographs the window into out.
# Arguments: window id, dpi, page, language, out.
photograph_window() {
  local window="$1" dpi="$2" page="$3" language="$4" out="$5" width
  if [ "$language" = en ]; then
    # The English flag, the right one of the two at the window's top right corner.
    width="$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
    xdotool mousemove --window "$window" $((width - 23 * dpi / 96)) $((10 * dpi / 96)) click 1
    xdotool mousemove 0 0  # away, so that the flag does not show the hover
    sleep 0.5
  fi
  if [ "$page" -gt 0 ]; then
    # Without a window manager the window has to be given the keyboard by hand.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
    for _ in $(seq "$page"); do xdotool key ctrl+Tab; done
  fi
  sleep 1
  import -window "$window" "$out"
  echo "$out: $(identify -format '%wx%h' "$out") at $dpi dpi"
}
