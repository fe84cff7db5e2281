# The Fast Tap board: its C++ contract side, the drawn play field and the board's layout.
target_sources(zk_games PRIVATE
  fast_tap/tap_target_picture.h fast_tap/tap_target_picture.cpp
  fast_tap/tap_sprite.h fast_tap/tap_sprite.cpp
  fast_tap/tap_target.h fast_tap/tap_target.cpp
  fast_tap/fast_tap_board.h fast_tap/fast_tap_board.cpp
)
qt_target_qml_sources(zk_games QML_FILES fast_tap/FastTap.qml)
zk_register_board(fast_tap fast_tap/FastTap.qml)
