// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "historypagestate.h"
#include "historysection.h"
#include "persistence/progresstesting.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QtTest>

// Checks the history sections in two ways: as fixed texts and as a list model that changes with
// the learner's progress. For the texts, a table gives one row per section, and a single test
// compares title and icon and holds each body to the same rules of length and layout. The model
// test works on the shared services instead: it restarts the store, lets the page state load,
// completes one lesson through the progress tracker and loads again, while a model tester watches
// the state throughout.
class TestHistorySections : public QObject
{
    Q_OBJECT

private slots:
    void sections_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("paragraphs");
        // Each mention is looked up as an exact, case-sensitive piece of the body, so rewording a
        // section can break its row even if the facts stay.
        QTest::addColumn<QStringList>("mentions");

        QTest::newRow("1") << 0 << "Ancient Origins"
                           << "history_edu" << 3
                           << QStringList{"Pingala", "Chandaḥśāstra", "I Ching", "1000 BC", "64"};
        // The last mention is one string in two literals. It runs over the end of a sentence, so
        // it also fixes that Bouvet's reply comes directly after the 1701 letter.
        QTest::newRow("2") << 1 << "Leibniz & Modern Binary"
                           << "auto_stories" << 3
                           << QStringList{"1679",
                                          "1696",
                                          "1703",
                                          "Explication de l'Arithmétique Binaire",
                                          "Bouvet",
                                          "In 1701 Leibniz sent him his binary arithmetic. "
                                          "Bouvet replied"};
        QTest::newRow("3") << 2 << "Boolean Logic & Early Machines"
                           << "memory" << 3
                           << QStringList{"George Boole",    "1854",
                                          "Laws of Thought", "1937",
                                          "Claude Shannon",  "father of information theory"};
        QTest::newRow("4") << 3 << "The Computer Revolution"
                           << "computer" << 3
                           << QStringList{"ENIAC", "EDVAC", "von Neumann", "1947", "1958"};
        // The only row with four paragraphs. The limits on the word count are the same for it as
        // for the others.
        QTest::newRow("5") << 4 << "Binary in the Modern World"
                           << "public" << 4 << QStringList{"ASCII",  "Unicode", "01000001", "65",
                                                           "pixels", "packets", "300 years"};
    }

    // Each body: 140 to 175 words in paragraphs separated by exactly one blank line.
    void sections()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(int, paragraphs);
        QFETCH(QStringList, mentions);

        // A section added to the list fails here until the count and the table are brought into
        // line.
        QCOMPARE(HistorySection::all().size(), 5);
        const HistorySection &section = HistorySection::all().at(index);
        QCOMPARE(section.title(), title);
        QCOMPARE(section.icon(), icon);

        const QString body = section.body();
        // Words are whatever stands between white space, so a dash or an "&" with spaces around it
        // counts as one.
        const qsizetype words =
            body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
        QVERIFY2(words >= 140 && words <= 175, qPrintable(QString::number(words)));
        // Splitting at two line breaks also exposes wrong gaps: three in a row leave a part that
        // begins with a line break and fails the trimmed() check, and four leave an empty part.
        const QStringList parts = body.split(QStringLiteral("\n\n"));
        QCOMPARE(parts.size(), paragraphs);
        for (const QString &part : parts) {
            QVERIFY(!part.isEmpty());
            QCOMPARE(part, part.trimmed());
            // Inside a paragraph no line break is allowed; wrapping is left to whatever shows the
            // text.
            QVERIFY(!part.contains(u'\n'));
        }
        for (const QString &mention : mentions)
            QVERIFY2(body.contains(mention), qPrintable(mention));
    }

    // The history list as a model stays consistent while the progress comes in and opens one
    // more section.
    void listStaysAConsistentModel()
    {
        // A store made afresh keeps progress held in memory by an earlier test from reaching this
        // one.
        tavorin::test::restartStore();
        HistoryPageState state;
        // The tester is attached before the first load, so the changes that both loads make to the
        // model pass under its checks. In QtTest mode an inconsistency fails the test.
        QAbstractItemModelTester tester(&state,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The QML engine makes this call for an object declared in QML. Here the state is created
        // in C++, so the test makes it by hand.
        state.componentComplete();
        QTRY_VERIFY(!state.isLoading());
        QCOMPARE(state.unlockedSections(), 2);
        // The save has to finish before the progress is loaded again, or the load could still find
        // the old state.
        QVERIFY(tavorin::test::finishes(
            tavorin::test::services().progress().completeLesson(QStringLiteral("binary_to_text"))));
        state.loadProgress();
        QTRY_COMPARE(state.unlockedSections(), 3);
        // The index counts from zero, so 2 is the third section, the one that opens as the count
        // goes from 2 to 3.
        QVERIFY(state.isUnlocked(2));
        // Rows are compared with the number of sections, not of unlocked ones: a locked section
        // keeps its row.
        QCOMPARE(state.rowCount(), state.sectionCount());
    }
};

TAVORIN_TEST_MAIN(TestHistorySections)
#include "tst_historysections.moc"
