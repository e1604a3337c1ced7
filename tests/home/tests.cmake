tavorin_add_screen_tests(home 10)
