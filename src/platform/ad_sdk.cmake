target_sources(zk_platform PRIVATE
  ad_sdk.h ad_sdk.cpp
  absent_ad_sdk.h
  simulated_ad_sdk.h simulated_ad_sdk.cpp
)
