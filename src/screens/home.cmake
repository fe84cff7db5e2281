# The home screen: title, the player's summary, the game cards, the headline numbers, the tab bar.
target_sources(zk_screens PRIVATE home/home_screen.h home/home_screen.cpp)
qt_target_qml_sources(zk_screens QML_FILES home/Home.qml)
zk_register_screen(home home/Home.qml)
