zk_add_test(NAME play_games SOURCES test_play_games.cpp event_loop.h LIBS zk_services)
