zk_add_test(NAME home_screen
  SOURCES test_home_screen.cpp ../support/screen_fixture.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
