zk_add_test(NAME online_services SOURCES test_online_services.cpp LIBS zk_app)
