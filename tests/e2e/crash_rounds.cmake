# The player that tools/crash_rounds.sh kills again and again: the whole app on the shared app
# fixture and round driver, and the judge of each save file a kill leaves behind.
qt_add_executable(zk_crash_player ${CMAKE_SOURCE_DIR}/tools/crash_rounds/crash_player.cpp
  ${CMAKE_SOURCE_DIR}/tools/crash_rounds/save_judge.h
  ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h)
target_link_libraries(zk_crash_player PRIVATE Qt6::Test Qt6::QuickTest
  zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
set_target_properties(zk_crash_player PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# Every game's classic and level rounds, killed at a step of a save write or at a random moment;
# tools/crash_rounds.sh alone runs a thousand kills.
add_test(NAME e2e.crash_rounds COMMAND ${CMAKE_SOURCE_DIR}/tools/crash_rounds.sh 12 ${CMAKE_BINARY_DIR})
set_tests_properties(e2e.crash_rounds PROPERTIES TIMEOUT 300)
# What the judge must find wrong in a save a kill left behind.
zk_add_test(NAME save_judge
  SOURCES test_save_judge.cpp ${CMAKE_SOURCE_DIR}/tools/crash_rounds/save_judge.h
  LIBS zk_services)
