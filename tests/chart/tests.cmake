tavorin_add_unit_test(tst_chartdata chart/tst_chartdata.cpp)
tavorin_add_screen_tests(chart 20)
