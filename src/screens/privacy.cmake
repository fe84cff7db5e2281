# The privacy screen and the policy text it shows, packaged with the app.
target_sources(zk_screens PRIVATE privacy/privacy_screen.h privacy/privacy_screen.cpp)
qt_target_qml_sources(zk_screens QML_FILES privacy/Privacy.qml)
zk_register_screen(privacy privacy/Privacy.qml)
qt_add_resources(zk_screens privacy_policy PREFIX / BASE ${CMAKE_SOURCE_DIR}
  FILES ${CMAKE_SOURCE_DIR}/assets/legal/privacy_policy.txt)
