target_sources(zk_services PRIVATE app_state.h app_state.cpp)
