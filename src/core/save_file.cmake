target_sources(zk_core PRIVATE
  file_system.h
  posix_file_system.h posix_file_system.cpp
  ini_document.h ini_document.cpp
)
