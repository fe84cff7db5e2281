zk_add_test(NAME profile_screen
  SOURCES test_profile_screen.cpp ../support/screen_fixture.h ../support/accessible_name.h ../support/item_search.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
