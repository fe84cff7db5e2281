# The share card: the challenge drawn on an image for the share service.
target_sources(zk_screens PRIVATE
  share/card_text.h share/card_text.cpp
  share/share_card_paint.h share/share_card_paint.cpp
  share/share_card.h share/share_card.cpp
)
