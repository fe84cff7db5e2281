# The stats screen and the badge tile it lays out.
target_sources(zk_screens PRIVATE
  stats/paint_medal.h stats/paint_medal.cpp
  stats/badge_medal.h stats/badge_medal.cpp
  stats/badge_tile.h stats/badge_tile.cpp
  stats/stats_screen.h stats/stats_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES stats/Badge.qml stats/Stats.qml)
zk_register_screen(stats stats/Stats.qml)
