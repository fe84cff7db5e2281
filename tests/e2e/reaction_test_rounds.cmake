# The timing self-test: presses at known moments after the presented go frame, through the whole
# app, offscreen with the software renderer and, where a virtual display exists, with OpenGL.
zk_add_test(NAME reaction_timing
  SOURCES test_reaction_timing.cpp ../support/reaction_timing_rig.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
find_program(ZK_XVFB_RUN xvfb-run)
if(ZK_XVFB_RUN)
  # The display's libraries are no code of ours: the X client library reads strings past their
  # end and the GL driver leaves allocations behind once it is unloaded. The leaks of our own code
  # are checked by the offscreen run of the same test.
  add_test(NAME e2e.reaction_timing_gl COMMAND ${ZK_XVFB_RUN} -a $<TARGET_FILE:test_e2e_reaction_timing>)
  set_tests_properties(e2e.reaction_timing_gl PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;ZK_EXPECT_GRAPHICS=opengl;QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml;ALSOFT_DRIVERS=null"
    TIMEOUT 300)
endif()

# A classic round and a level of three reactions, played by touch to the results request.
zk_add_test(NAME reaction_test_rounds
  SOURCES test_reaction_test_rounds.cpp ../support/game_rounds.h ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
