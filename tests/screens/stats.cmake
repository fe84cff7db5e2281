zk_add_test(NAME badge_tile
  SOURCES test_badge_tile.cpp ../support/quick_fixture.h ../support/accessible_name.h
    ../support/item_input.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
zk_add_test(NAME stats_screen
  SOURCES test_stats_screen.cpp ../support/screen_fixture.h ../support/item_search.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
