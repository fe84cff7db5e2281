target_sources(zk_services PRIVATE
  save_file_store.h save_file_store.cpp
  save_manager.h save_manager.cpp
  save_batch.h save_batch.cpp
  data_folder_lock.h data_folder_lock.cpp
)
