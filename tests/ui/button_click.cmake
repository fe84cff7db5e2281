zk_add_test(NAME button_click SOURCES test_button_click.cpp LIBS zk_ui zk_uiplugin zk_servicesplugin)
