zk_add_test(NAME ladder SOURCES test_ladder.cpp LIBS zk_game_rules)
