# Sharing a result: the challenge text, the card drawn off the UI thread, the share sheet.
target_sources(zk_services PRIVATE share_manager.h share_manager.cpp)
target_link_libraries(zk_services PUBLIC Qt6::Gui Qt6::Concurrent)
