target_sources(zk_core PRIVATE scheduler.h scheduler.cpp)
