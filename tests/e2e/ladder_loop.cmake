# The ladder's whole loop from home through a level's round and back, by touch from a fresh save.
zk_add_test(NAME ladder_loop
  SOURCES test_ladder_loop.cpp ../support/screen_fixture.h ../support/item_search.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin
  ENV ALSOFT_DRIVERS=null)
