#pragma once

#include <QString>

namespace tavorin::test {

// Call first thing in every test program: offscreen windows, the app's names and style, and a
// fresh temporary folder as the user's config folder, so no test ever touches the real
// preference file. The folder is removed when the program ends.
void prepareEnvironment();

// The temporary config folder set up by prepareEnvironment().
QString configFolder();

} // namespace tavorin::test

// A main() for a Qt Test class that needs a GUI application.
#define TAVORIN_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        tavorin::test::prepareEnvironment();                                                       \
        QGuiApplication app(argc, argv);                                                           \
        tavorin::configureApplication();                                                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
