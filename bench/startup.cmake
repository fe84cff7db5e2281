# The game started as its main does, and a bare Qt Quick window, each quitting at its first frame.
qt_add_executable(zk_startup_probe startup_child.cpp)
target_link_libraries(zk_startup_probe PRIVATE zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
set_target_properties(zk_startup_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
zk_add_bench(NAME startup SOURCES startup_bench.cpp LIBS Qt6::Core)
target_compile_definitions(bench_startup PRIVATE ZK_STARTUP_CHILD="$<TARGET_FILE:zk_startup_probe>")
add_dependencies(bench_startup zk_startup_probe)
