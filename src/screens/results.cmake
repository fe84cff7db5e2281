# The results screen: the outcome of a round and what comes next, and the helpers its layout binds.
target_sources(zk_screens PRIVATE
  results/results_timing.h
  results/results_lines.h results/results_lines.cpp
  results/star_reveal.h results/star_reveal.cpp
  results/confetti_plan.h results/confetti_plan.cpp
  results/results_actions.h results/results_actions.cpp
  results/results_screen.h results/results_screen.cpp
)
qt_target_qml_sources(zk_screens QML_FILES results/Results.qml results/Confetti.qml results/ConfettiBurst.qml)
zk_register_screen(results results/Results.qml)
