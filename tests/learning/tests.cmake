# Tests of the learning subsystem: tavorin_add_unit_test(...) and tavorin_add_screen_tests(learning).
