# The drawn widgets: free paint functions on QPainter (also used on images) and the painted
# items that hold their properties and call them.
target_sources(zk_ui PRIVATE
  drawing.h drawing.cpp
  drawn_item.h drawn_item.cpp
  star.h star.cpp
  icons.h icons.cpp
  drawn_icon.h drawn_icon.cpp
  star_row.h star_row.cpp
  avatar.h avatar.cpp
  avatar_halo.h avatar_halo.cpp
  backdrop.h backdrop.cpp
  backdrop_rows.h backdrop_rows.cpp
  backdrop_node.h backdrop_node.cpp
  game_icon.h game_icon.cpp game_icon_painter.h
  game_card_painting.h game_card_painting.cpp
  game_accent.h game_accent.cpp
  game_card_info.h game_card_info.cpp
  bottom_nav_tabs.h bottom_nav_tabs.cpp
  trend_chart.h trend_chart.cpp
  time_histogram.h time_histogram.cpp
)
qt_target_qml_sources(zk_ui QML_FILES GameCard.qml BottomNav.qml NavSlot.qml)
