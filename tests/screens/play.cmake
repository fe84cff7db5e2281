zk_add_test(NAME play_screen
  SOURCES test_play_screen.cpp ../support/quick_fixture.h ../support/round_services.h
    ../support/sound_log.h ../support/step_driver.h ../support/frame_steps.h
    ../support/item_input.h ../support/item_search.h
  LIBS zk_app zk_screensplugin zk_gamesplugin zk_uiplugin zk_servicesplugin)
