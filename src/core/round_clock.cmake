target_sources(zk_core PRIVATE
  round_clock.h round_clock.cpp
  random_source.h random_source.cpp
  round_result.h
)
