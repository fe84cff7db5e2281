# The settings screen: sound and vibration switches, privacy, version.
target_sources(zk_screens PRIVATE settings/settings_screen.h settings/settings_screen.cpp)
qt_target_qml_sources(zk_screens QML_FILES settings/Settings.qml settings/SettingRow.qml)
zk_register_screen(settings settings/Settings.qml)
