zk_add_test(NAME settings_screen
  SOURCES test_settings_screen.cpp ../support/screen_fixture.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
