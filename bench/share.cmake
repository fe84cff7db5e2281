zk_add_bench(NAME share SOURCES share_bench.cpp LIBS zk_screens Qt6::Quick)
