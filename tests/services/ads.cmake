zk_add_test(NAME ads SOURCES test_ads.cpp ../support/manual_scheduler.h event_loop.h LIBS zk_services)
