zk_add_bench(NAME recorders SOURCES recorders_bench.cpp LIBS zk_services)
