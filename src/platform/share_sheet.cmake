target_sources(zk_platform PRIVATE
  share_sheet.h
  absent_share_sheet.h absent_share_sheet.cpp
  simulated_share_sheet.h simulated_share_sheet.cpp
)
# The clipboard of the absent share sheet.
find_package(Qt6 REQUIRED COMPONENTS Gui)
target_link_libraries(zk_platform PUBLIC Qt6::Gui)
