# Values that differ per build. They reach the code only through the generated zk/build_settings.h.
set(ZK_VERSION "" CACHE STRING "Version text shown in settings (empty shows \"dev\")")
set(ZK_PACKAGE_ID "" CACHE STRING "Android package identifier")
set(ZK_STORE_URL "" CACHE STRING "Store page link (empty: no store link)")
set(ZK_INTERSTITIAL_UNIT_ID "" CACHE STRING "Interstitial ad unit id")
set(ZK_REWARDED_UNIT_ID "ca-app-pub-3940256099942544/5224354917" CACHE STRING "Rewarded ad unit id")
set(ZK_LEADERBOARD_STARS "" CACHE STRING "Leaderboard id of the total stars board")

set(ZK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${ZK_GENERATED_DIR}/zk/build_settings.h @ONLY)
