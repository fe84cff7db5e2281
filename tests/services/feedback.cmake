zk_add_test(NAME synth SOURCES test_synth.cpp LIBS zk_services)
zk_add_test(NAME feedback SOURCES test_feedback.cpp ../support/recording_output.h LIBS zk_services)
zk_add_test(NAME openal_output SOURCES test_openal_output.cpp LIBS zk_services)
zk_add_test(NAME openal_wave SOURCES test_openal_wave.cpp LIBS zk_services)
