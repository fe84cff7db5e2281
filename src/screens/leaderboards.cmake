# The leaderboards screen: four boards, three spans, online rows or the local best.
target_sources(zk_screens PRIVATE
  leaderboards/rank_medal.h leaderboards/rank_medal.cpp
  leaderboards/leaderboards_screen.h leaderboards/leaderboards_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES leaderboards/Leaderboards.qml)
zk_register_screen(leaderboards leaderboards/Leaderboards.qml)
