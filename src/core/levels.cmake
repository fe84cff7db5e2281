target_sources(zk_core PRIVATE levels.cpp)
