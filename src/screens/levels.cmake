# The level map: one game's ladder with its locks, stars and expert door.
target_sources(zk_screens PRIVATE
  levels/level_button_face.h levels/level_button_face.cpp
  levels/level_map_screen.h levels/level_map_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES levels/LevelMap.qml levels/LevelButton.qml levels/ScreenScrollIndicator.qml)
zk_register_screen(levels levels/LevelMap.qml)
