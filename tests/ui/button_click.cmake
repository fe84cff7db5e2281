zk_add_test(NAME button_click SOURCES test_button_click.cpp ../support/control_fixture.h LIBS zk_ui zk_uiplugin zk_servicesplugin)
zk_add_test(NAME accessibility SOURCES test_accessibility.cpp ../support/control_fixture.h
  LIBS zk_ui zk_uiplugin zk_servicesplugin)
