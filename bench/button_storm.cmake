zk_add_bench(NAME button_storm SOURCES button_storm_bench.cpp
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin Qt6::Test)
