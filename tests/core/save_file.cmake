zk_add_test(NAME ini_document SOURCES test_ini_document.cpp LIBS zk_core)
