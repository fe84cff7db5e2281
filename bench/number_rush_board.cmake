zk_add_bench(NAME number_rush_board SOURCES number_rush_board_bench.cpp
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin Qt6::Test)
