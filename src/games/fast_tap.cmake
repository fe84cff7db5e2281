# The Fast Tap game: its round rules, the drawn play field, the board and its layout; its
# definition and icon come in with the registration line.
target_sources(zk_game_rules PRIVATE fast_tap/fast_tap_round.h fast_tap/fast_tap_round.cpp)
target_sources(zk_games PRIVATE
  fast_tap/tap_target_picture.h fast_tap/tap_target_picture.cpp
  fast_tap/tap_sprite.h fast_tap/tap_sprite.cpp
  fast_tap/tap_target.h fast_tap/tap_target.cpp
  fast_tap/fast_tap_board.h fast_tap/fast_tap_board.cpp
)
qt_target_qml_sources(zk_games QML_FILES fast_tap/FastTap.qml)
zk_register_game(fast_tap fast_tap/FastTap.qml)
