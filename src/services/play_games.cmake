target_sources(zk_services PRIVATE play_games.h play_games.cpp)
