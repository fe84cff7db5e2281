# The results screen: the outcome of a round and what comes next.
target_sources(zk_screens PRIVATE results/results_screen.h results/results_screen.cpp)
qt_target_qml_sources(zk_screens QML_FILES results/Results.qml results/ConfettiBurst.qml)
zk_register_screen(results results/Results.qml)
