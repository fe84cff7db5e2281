# Sound and vibration feedback: clip synthesis, the service, and OpenAL Soft output.
find_package(OpenAL REQUIRED)
target_sources(zk_services PRIVATE
  synth.h synth.cpp
  feedback_events.h feedback_events.cpp
  audio_output.h
  openal_output.h openal_output.cpp
  feedback.h feedback.cpp
)
target_link_libraries(zk_services PUBLIC ${OPENAL_LIBRARY})

# OpenAL Soft reads alsoft.conf beside the executable: small periods, so a tap's sound follows
# the tap within a few milliseconds, and the clips' own rate, so nothing is resampled.
file(WRITE ${CMAKE_BINARY_DIR}/alsoft.conf
  "[general]\nfrequency = 44100\nperiod_size = 128\nperiods = 3\n")
install(FILES ${CMAKE_BINARY_DIR}/alsoft.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/${ZK_PACKAGE_NAME})
