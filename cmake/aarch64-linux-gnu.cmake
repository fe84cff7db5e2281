# Cross build for arm64 with Debian's aarch64 compiler (g++-aarch64-linux-gnu) against the arm64
# root of tools/arm64-sysroot.sh, given as -DZK_SYSROOT=DIR; Qt's build tools come from the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The toolchain file is read again for every compile check, where only the environment remains.
if(ZK_SYSROOT)
  set(ENV{ZK_SYSROOT} ${ZK_SYSROOT})
else()
  set(ZK_SYSROOT $ENV{ZK_SYSROOT})
endif()
if(NOT IS_DIRECTORY "${ZK_SYSROOT}")
  message(FATAL_ERROR "Set ZK_SYSROOT to the arm64 root of tools/arm64-sysroot.sh")
endif()
set(CMAKE_SYSROOT ${ZK_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ZK_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${ZK_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ZK_SYSROOT}/usr/share/pkgconfig)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Tools built here that run during the build (the icon painter) run under qemu-user. It does not
# look up every call's path in the root (Qt's check that its plugin folder exists fails), so
# the plugins are named outright.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${ZK_SYSROOT}
  -E LD_LIBRARY_PATH=/lib/aarch64-linux-gnu:/usr/lib/aarch64-linux-gnu
  -E QT_PLUGIN_PATH=${ZK_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
set(ZK_DEBIAN_ARCH arm64)
