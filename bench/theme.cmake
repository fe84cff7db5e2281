zk_add_bench(NAME theme SOURCES theme_bench.cpp LIBS zk_ui)
