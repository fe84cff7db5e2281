# The Number Rush game: its round rules, the tile grid, the drawn tiles, the board and its
# layout; its definition and icon come in with the registration line.
target_sources(zk_game_rules PRIVATE number_rush/number_rush_round.h number_rush/number_rush_round.cpp)
target_sources(zk_games PRIVATE
  number_rush/number_tile_paint.h number_rush/number_tile_paint.cpp
  number_rush/tile_layer.h number_rush/tile_layer.cpp
  number_rush/number_tile.h number_rush/number_tile.cpp
  number_rush/tile_grid.h number_rush/tile_grid.cpp
  number_rush/number_rush_board.h number_rush/number_rush_board.cpp
)
qt_target_qml_sources(zk_games QML_FILES number_rush/NumberRush.qml)
zk_register_game(number_rush number_rush/NumberRush.qml)
