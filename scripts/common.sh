# Package lists shared by the scripts.
BUILD_PACKAGES=(cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev)
# Rivalkit.exe, cross-built with mingw-w64; its tests run under Wine (Xvfb for the window's).
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64 googletest)
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb)
