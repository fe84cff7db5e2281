zk_add_test(NAME level_map
  SOURCES test_level_map.cpp ../support/screen_fixture.h
  LIBS zk_app zk_screensplugin zk_uiplugin zk_gamesplugin zk_servicesplugin)
