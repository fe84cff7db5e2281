target_sources(zk_platform PRIVATE
  games_sdk.h games_sdk.cpp
  absent_games_sdk.h
  simulated_games_sdk.h simulated_games_sdk.cpp
)
