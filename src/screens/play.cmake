# The play screen: runs one round of a game's board between its count-in and the results.
target_sources(zk_screens PRIVATE
  play/event_age.h play/event_age.cpp
  play/play_screen.h play/play_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES play/Play.qml)
zk_register_screen(play play/Play.qml)
