# Package lists shared by the scripts.
BUILD_PACKAGES=(cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev)
