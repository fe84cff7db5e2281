zk_add_test(NAME profile SOURCES test_profile.cpp LIBS zk_core)
