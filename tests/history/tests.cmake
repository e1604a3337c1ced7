# Tests of the history subsystem: tavorin_add_unit_test(...) and tavorin_add_screen_tests(history).
