# Tests of the chart subsystem: tavorin_add_unit_test(...) and tavorin_add_screen_tests(chart).
