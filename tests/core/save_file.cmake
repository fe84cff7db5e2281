zk_add_test(NAME ini_document SOURCES test_ini_document.cpp LIBS zk_core)
# Every fsync of the real file system passes the test's own wrapper first, which sees what is
# flushed and makes a flush fail; the library itself calls fsync as the app does.
zk_add_test(NAME posix_file_system SOURCES test_posix_file_system.cpp LIBS zk_core)
target_link_options(test_core_posix_file_system PRIVATE -Wl,--wrap=fsync)
zk_add_test(NAME save_schema SOURCES test_save_schema.cpp LIBS zk_core)
zk_add_test(NAME ladder_progress SOURCES test_ladder_progress.cpp LIBS zk_core)
zk_add_test(NAME history_trend SOURCES test_history_trend.cpp LIBS zk_core)
