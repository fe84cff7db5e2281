zk_add_test(NAME button_click SOURCES test_button_click.cpp ../support/control_fixture.h LIBS zk_ui zk_uiplugin zk_servicesplugin)
