zk_add_test(NAME share_manager SOURCES test_share_manager.cpp faulty_file_system.h LIBS zk_services)
