zk_add_bench(NAME idle SOURCES idle_bench.cpp
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin Qt6::Test)
