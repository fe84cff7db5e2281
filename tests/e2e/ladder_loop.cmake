# The ladder's whole loop from home through a level's round and back, by touch from a fresh save.
zk_add_test(NAME ladder_loop
  SOURCES test_ladder_loop.cpp ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
