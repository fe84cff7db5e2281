# The drawn widgets: their pictures by pixels, and the items' properties.
zk_add_test(NAME drawings SOURCES test_drawings.cpp LIBS zk_ui Qt6::Gui)
zk_add_test(NAME backdrop SOURCES test_backdrop.cpp LIBS zk_ui zk_uiplugin zk_servicesplugin Qt6::Gui Qt6::Quick)
zk_add_test(NAME backdrop_at_two_pixels_per_unit SOURCES test_backdrop.cpp
  LIBS zk_ui zk_uiplugin zk_servicesplugin Qt6::Gui Qt6::Quick ENV QT_SCALE_FACTOR=2)
zk_add_test(NAME drawn_items SOURCES test_drawn_items.cpp LIBS zk_ui zk_uiplugin zk_servicesplugin Qt6::Gui Qt6::Quick)
zk_add_test(NAME card_and_nav SOURCES test_card_and_nav.cpp ../support/control_fixture.h
  ../support/item_input.h ../support/item_search.h
  LIBS zk_ui zk_uiplugin zk_servicesplugin Qt6::Gui Qt6::Quick)
zk_add_test(NAME history_charts SOURCES test_history_charts.cpp LIBS zk_ui Qt6::Gui)
