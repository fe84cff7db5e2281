zk_add_test(NAME round_clock SOURCES test_round_clock.cpp LIBS zk_core)
zk_add_test(NAME random_source SOURCES test_random_source.cpp LIBS zk_core)
