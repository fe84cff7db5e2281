# The Reaction Test game: its round rules, the looks of its panel, the drawn go spot, the board
# and its layout; its definition and icon come in with the registration line.
target_sources(zk_game_rules PRIVATE reaction_test/reaction_round.h reaction_test/reaction_round.cpp)
target_sources(zk_games PRIVATE
  reaction_test/go_colours.h reaction_test/go_colours.cpp
  reaction_test/reaction_look.h reaction_test/reaction_look.cpp
  reaction_test/spot_painter.h reaction_test/spot_painter.cpp
  reaction_test/reaction_spot.h reaction_test/reaction_spot.cpp
  reaction_test/spot_layer.h reaction_test/spot_layer.cpp
  reaction_test/reaction_test_board.h reaction_test/reaction_test_board.cpp
)
qt_target_qml_sources(zk_games QML_FILES reaction_test/ReactionTest.qml)
zk_register_game(reaction_test reaction_test/ReactionTest.qml)
