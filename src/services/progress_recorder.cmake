target_sources(zk_services PRIVATE progress_recorder.h progress_recorder.cpp)
