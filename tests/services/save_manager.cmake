zk_add_test(NAME save_manager SOURCES test_save_manager.cpp faulty_file_system.h LIBS zk_services)
zk_add_test(NAME save_file_store SOURCES test_save_file_store.cpp faulty_file_system.h LIBS zk_services)

# The crash test kills a child that keeps writing through the store.
add_executable(save_crash_child save_crash_child.cpp)
target_link_libraries(save_crash_child PRIVATE zk_services)
set_target_properties(save_crash_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
zk_add_test(NAME save_crash SOURCES test_save_crash.cpp LIBS zk_services)
target_compile_definitions(test_services_save_crash PRIVATE CHILD_PATH="$<TARGET_FILE:save_crash_child>")
add_dependencies(test_services_save_crash save_crash_child)
zk_add_test(NAME save_folder_safety SOURCES test_save_folder_safety.cpp LIBS zk_services)

zk_add_test(NAME data_folder_lock SOURCES test_data_folder_lock.cpp faulty_file_system.h LIBS zk_services)
