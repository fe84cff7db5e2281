# A new player's first session through the app's window, screen by screen.
zk_add_test(NAME tour
  SOURCES test_tour.cpp ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
# The simulated ad network's consent and privacy forms, answered by touch in the window.
zk_add_test(NAME ad_stand_in
  SOURCES test_ad_stand_in.cpp ../support/app_fixture.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
# The same app with no pointer at all: keys from home to a round and the settings.
zk_add_test(NAME keyboard_tour
  SOURCES test_keyboard_tour.cpp ../support/app_fixture.h ../support/round_driver.h ../support/step_driver.h
  LIBS zk_app zk_servicesplugin zk_uiplugin zk_gamesplugin zk_screensplugin)
