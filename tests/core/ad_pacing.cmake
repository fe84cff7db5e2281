zk_add_test(NAME ad_pacing SOURCES test_ad_pacing.cpp LIBS zk_core)
