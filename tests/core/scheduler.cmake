zk_add_test(NAME scheduler SOURCES test_scheduler.cpp LIBS zk_core)
