target_sources(zk_core PRIVATE
  file_system.h
  posix_file_system.h posix_file_system.cpp
  private_folder.h private_folder.cpp
  ini_document.h ini_document.cpp
  save_field.h save_key.h
  save_schema.h save_schema.cpp
  round_history.h round_history.cpp
  history_trend.h history_trend.cpp
  ladder_progress.h ladder_progress.cpp
)
