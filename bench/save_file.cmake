zk_add_bench(NAME save_file SOURCES save_file_bench.cpp LIBS zk_services)
