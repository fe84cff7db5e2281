zk_add_test(NAME levels SOURCES test_levels.cpp LIBS zk_core)
