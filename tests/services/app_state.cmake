zk_add_test(NAME app_state SOURCES test_app_state.cpp LIBS zk_services)
