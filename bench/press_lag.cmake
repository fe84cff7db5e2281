zk_add_bench(NAME press_lag SOURCES press_lag_bench.cpp support/frame_watch.h ../tests/support/reaction_timing_rig.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin Qt6::Test)
