# The Fast Tap board: its C++ contract side, the drawn play field and the board's layout.
target_sources(zk_games PRIVATE
  fast_tap/tap_target_picture.h fast_tap/tap_target_picture.cpp
  fast_tap/tap_sprite.h fast_tap/tap_sprite.cpp
  fast_tap/tap_target.h fast_tap/tap_target.cpp
  fast_tap/fast_tap_board.h fast_tap/fast_tap_board.cpp
)
# The layout is loaded by its URL from the catalogue; as a module type its name would clash with
# the C++ FastTapBoard it is built on.
set_source_files_properties(fast_tap/FastTapBoard.qml PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
qt_target_qml_sources(zk_games QML_FILES fast_tap/FastTapBoard.qml)
# The generated type registration includes each header by its bare name.
target_include_directories(zk_games PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fast_tap)
