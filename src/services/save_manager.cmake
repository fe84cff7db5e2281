target_sources(zk_services PRIVATE save_field.h save_manager.h save_manager.cpp save_batch.h save_batch.cpp)
