zk_add_test(NAME game_intro
  SOURCES test_game_intro.cpp ../support/screen_fixture.h
  LIBS zk_app zk_screensplugin zk_uiplugin zk_gamesplugin zk_servicesplugin)
