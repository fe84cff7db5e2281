zk_add_test(NAME recorders SOURCES test_recorders.cpp faulty_file_system.h LIBS zk_services)
