zk_add_test(NAME number_rush_board
  SOURCES test_number_rush_board.cpp ../support/board_fixture.h ../support/frame_steps.h
    ../support/quick_fixture.h ../support/sound_log.h
  LIBS zk_games zk_gamesplugin zk_uiplugin zk_servicesplugin)
