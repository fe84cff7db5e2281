zk_add_bench(NAME feedback SOURCES feedback_bench.cpp LIBS zk_services)
target_compile_definitions(bench_feedback PRIVATE ZK_ALSOFT_CONF="${CMAKE_BINARY_DIR}/alsoft.conf")
target_link_libraries(bench_feedback PRIVATE ${OPENAL_LIBRARY})
