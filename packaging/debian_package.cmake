# The Debian package, made by `cpack -G DEB` in the build folder (tools/package.sh runs it).
set(CPACK_PACKAGE_NAME ${ZK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The ZORP KIX! authors")
set(CPACK_PACKAGE_CONTACT "The ZORP KIX! authors <${ZK_MAINTAINER_MAIL}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reflex game of three touch mini-games")
set(CPACK_PACKAGE_DESCRIPTION "A casual reflex game made for a phone held upright: Fast Tap,
Reaction Test and Number Rush, each with classic free play that keeps a
personal best and a ladder of 20 levels with stars, a player profile with
badges, stats and a share card of a result.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${ZK_PACKAGE_NAME})
# The paths built into the desktop entry are the ones the package installs to.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Library packages from dpkg-shlibdeps; the QML modules, which it cannot see, are added when the
# package is made (debian_package_depends.cmake), from the imports of the QML files.
# A cross build's libraries are not in this system's dpkg database, where dpkg-shlibdeps looks:
# their packages come from the sysroot's file list instead (without version bounds).
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZK_DEBIAN_ARCH})
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_ZK_OBJDUMP ${CMAKE_OBJDUMP})
  set(CPACK_ZK_GAME ${CMAKE_BINARY_DIR}/zorp_kix)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_ZK_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ZK_OWN_QML_DIR ${QT_QML_OUTPUT_DIRECTORY})
set(CPACK_ZK_QML_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
set(CPACK_ZK_SYSROOT "${CMAKE_SYSROOT}")
set(CPACK_ZK_BINARY_DIR ${CMAKE_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_package_depends.cmake)
include(CPack)
