tavorin_add_unit_test(tst_progresstracker persistence/tst_progresstracker.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_preferencefile persistence/tst_preferencefile.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_savenotice persistence/tst_savenotice.cpp persistence/progresstesting.h)
