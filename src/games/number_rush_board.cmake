# The Number Rush board: its C++ contract side, the tile grid, the drawn tiles and the layout.
target_sources(zk_games PRIVATE
  number_rush/number_tile_paint.h number_rush/number_tile_paint.cpp
  number_rush/number_tile.h number_rush/number_tile.cpp
  number_rush/tile_grid.h number_rush/tile_grid.cpp
)
target_include_directories(zk_games PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/number_rush)
