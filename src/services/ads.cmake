target_sources(zk_services PRIVATE ads.h ads.cpp)
