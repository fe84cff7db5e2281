zk_add_test(NAME round_recording SOURCES test_round_recording.cpp faulty_file_system.h ../support/manual_scheduler.h
            LIBS zk_services)
