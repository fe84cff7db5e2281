zk_add_test(NAME results_screen
  SOURCES test_results_screen.cpp ../support/screen_fixture.h ../support/manual_scheduler.h ../support/sound_log.h
    ../support/step_driver.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
zk_add_test(NAME results_helpers SOURCES test_results_helpers.cpp ../support/manual_scheduler.h LIBS zk_screens)
