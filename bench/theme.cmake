zk_add_bench(NAME theme SOURCES theme_bench.cpp LIBS zk_ui zk_uiplugin zk_servicesplugin Qt6::Quick Qt6::Test)
