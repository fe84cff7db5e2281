# The profile screen: avatar picker, nickname and the player's level.
target_sources(zk_screens PRIVATE
  profile/profile_screen.h profile/profile_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES profile/Profile.qml)
zk_register_screen(profile profile/Profile.qml)
