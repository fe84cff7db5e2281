target_sources(zk_services PRIVATE round_recording.h round_recording.cpp)
