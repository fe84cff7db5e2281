zk_add_test(NAME record SOURCES test_record.cpp LIBS zk_core)
