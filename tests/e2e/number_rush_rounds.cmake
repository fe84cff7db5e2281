zk_add_test(NAME number_rush_rounds
  SOURCES test_number_rush_rounds.cpp ../support/game_rounds.h ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
