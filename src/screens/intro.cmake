# The game intro: one round introduced before it is played.
target_sources(zk_screens PRIVATE intro/game_intro_screen.h intro/game_intro_screen.cpp)
qt_target_qml_sources(zk_screens QML_FILES intro/GameIntro.qml)
zk_register_screen(intro intro/GameIntro.qml)
