// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "commandline.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kUsage = QStringLiteral(
    "Usage: tavorin [options]\n"
    "\n"
    "Tavorin teaches how numbers and letters are written in binary: illustrated lessons,\n"
    "practice drills that explain every answer, a short history of binary and a chart of the\n"
    "ASCII codes. Without options it opens its window.\n"
    "\n"
    "Options:\n"
    "  -h, --help      Show this help and quit.\n"
    "  -v, --version   Show the version and quit.\n"
    "\n"
    "Qt's own options, such as -platform <name>, are passed on to Qt.\n");
// The project's version in CMake.
const QString kVersion = QStringLiteral("Tavorin " TAVORIN_PROJECT_VERSION "\n");

QString usageError(const QString &problem)
{
    return QStringLiteral("tavorin: ") + problem +
           QStringLiteral("\nTry 'tavorin --help' for more information.\n");
}

struct Answer
{
    const char *name;
    QStringList arguments;
    int exitCode;
    QString output;
    QString error;
};

// The command lines that answer and end: their exit code, standard output and standard error.
QList<Answer> answeringCommandLines()
{
    return {
        {"--help", {"--help"}, 0, kUsage, {}},
        {"-h", {"-h"}, 0, kUsage, {}},
        {"--version", {"--version"}, 0, kVersion, {}},
        {"-v", {"-v"}, 0, kVersion, {}},
        {"unknown option",
         {"--frobnicate"},
         2,
         {},
         usageError(QStringLiteral("unknown option '--frobnicate'"))},
        {"stray argument",
         {"lesson"},
         2,
         {},
         usageError(QStringLiteral("unexpected argument 'lesson'"))},
    };
}

void addAnswerColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
}

// The environment of a program started with a display (Qt's offscreen one, as every test uses)
// or with none at all, as over SSH: no X or Wayland display to find, and no platform named.
QProcessEnvironment environment(bool display, const QString &emptyFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        // Wayland's default socket is looked for here.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyFolder);
    }
    return environment;
}

} // namespace

// `tavorin --help`, `--version` and wrong command lines answer on the terminal and end, without a
// window and without needing a display; Qt's own options reach Qt.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_emptyFolder;

    // Starts the built program.
    bool start(QProcess &program, const QStringList &arguments, bool display)
    {
        program.setProgram(QStringLiteral(TAVORIN_PROGRAM));
        program.setArguments(arguments);
        program.setProcessEnvironment(environment(display, m_emptyFolder.path()));
        program.start();
        if (program.waitForStarted())
            return true;
        qWarning() << program.errorString();
        return false;
    }

private slots:
    void answers_data()
    {
        addAnswerColumns();
        for (const Answer &answer : answeringCommandLines()) {
            QTest::newRow(answer.name)
                << answer.arguments << answer.exitCode << answer.output << answer.error;
        }
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const tavorin::CommandLineOutcome outcome =
            tavorin::readCommandLine(QStringList{QStringLiteral("tavorin")} + arguments);
        QVERIFY(!outcome.start);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.output, output);
        QCOMPARE(outcome.error, error);
    }

    // Qt's options, with their values, are Qt's: they neither start nor stop Tavorin.
    void leavesQtItsOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{} << true << QString();
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << true << QString();
        QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << true << QString();
        QTest::newRow("-style") << QStringList{"-style", "Material"} << true << QString();
        QTest::newRow("-style=") << QStringList{"-style=Material"} << true << QString();
        QTest::newRow("-qwindowtitle")
            << QStringList{"-qwindowtitle", "Binary lessons"} << true << QString();
        QTest::newRow("-reverse") << QStringList{"-reverse"} << true << QString();
        QTest::newRow("-qmljsdebugger=")
            << QStringList{"-qmljsdebugger=port:5555"} << true << QString();
        QTest::newRow("a value that looks like an option")
            << QStringList{"-qwindowtitle", "--help"} << true << QString();
        QTest::newRow("Tavorin's option after Qt's")
            << QStringList{"-platform", "offscreen", "--version"} << false << QString();
        QTest::newRow("unknown option after Qt's")
            << QStringList{"-style", "Material", "-x"} << false
            << usageError(QStringLiteral("unknown option '-x'"));
        QTest::newRow("a lone dash")
            << QStringList{"-"} << false << usageError(QStringLiteral("unexpected argument '-'"));
    }
    void leavesQtItsOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, start);
        QFETCH(QString, error);
        const tavorin::CommandLineOutcome outcome =
            tavorin::readCommandLine(QStringList{QStringLiteral("tavorin")} + arguments);
        QCOMPARE(outcome.start, start);
        QCOMPARE(outcome.error, error);
    }

    // The built program, with a display and without: it answers and ends at once. Without a
    // display a window could not open (Qt ends the program), and with one the window would keep
    // the program running.
    void programAnswersWithoutAWindow_data()
    {
        addAnswerColumns();
        QTest::addColumn<bool>("display");
        for (const bool display : {true, false}) {
            for (const Answer &answer : answeringCommandLines()) {
                QTest::addRow("%s, %s", answer.name, display ? "display" : "no display")
                    << answer.arguments << answer.exitCode << answer.output << answer.error
                    << display;
            }
        }
    }
    void programAnswersWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QFETCH(bool, display);
        QProcess program;
        QVERIFY(start(program, arguments, display));
        QVERIFY2(program.waitForFinished(5000), "the program is still running");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
    }

    // What the rows above rely on: without options, or with only Qt's, the program opens its
    // window and keeps running where there is a display, and cannot start where there is none.
    // Qt's -platform option reaches Qt: it opens the window without a display too.
    void programOpensItsWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no option, display") << QStringList{} << true << true;
        QTest::newRow("no option, no display") << QStringList{} << false << false;
        QTest::newRow("-platform offscreen, no display")
            << QStringList{"-platform", "offscreen"} << false << true;
    }
    void programOpensItsWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(bool, runs);
        QProcess program;
        QVERIFY(start(program, arguments, display));
        const bool ended = program.waitForFinished(runs ? 2000 : 10000);
        if (runs) {
            QVERIFY2(!ended, qPrintable(program.readAllStandardError()));
            program.kill();
            program.waitForFinished();
        } else {
            QVERIFY(ended);
            QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
            QVERIFY2(program.readAllStandardError().contains(
                         "no Qt platform plugin could be initialized"),
                     "Qt found no display");
        }
    }
};

int main(int argc, char *argv[])
{
    tavorin::test::prepareEnvironment();
    QCoreApplication app(argc, argv);
    TestCommandLine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
