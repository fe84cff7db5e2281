target_sources(zk_core PRIVATE ad_pacing.h ad_pacing.cpp)
