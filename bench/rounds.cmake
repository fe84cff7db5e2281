zk_add_bench(NAME rounds SOURCES rounds_bench.cpp LIBS zk_game_rules)
