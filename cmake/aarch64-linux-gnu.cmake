# Cross-builds for arm64 with Debian's aarch64-linux-gnu compiler, against the
# arm64 libraries that dpkg installs beside the native ones (scripts/setup arm64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The host's pkg-config, reading only the arm64 package files.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# libyaml-cpp-dev has no arm64 copy beside the native one; see the file there.
set(yaml-cpp_DIR "${CMAKE_CURRENT_LIST_DIR}/arm64")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
