zk_add_test(NAME share_card SOURCES test_share_card.cpp LIBS zk_screens)
