zk_add_bench(NAME fast_tap_board SOURCES fast_tap_board_bench.cpp
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin Qt6::Test)
