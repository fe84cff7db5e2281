zk_add_test(NAME badge_tile
  SOURCES test_badge_tile.cpp ../support/quick_fixture.h
  LIBS zk_screens zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
