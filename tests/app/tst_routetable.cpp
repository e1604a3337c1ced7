// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "routetable.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

// Checks the route table's static lookups against literal expectations: the full list of names in
// order, the refusal of near-miss names together with the message they give, and the QML file a
// combined name leads to.
class TestRouteTable : public QObject
{
    Q_OBJECT

private slots:
    void knowsThirteenRoutesInLookupOrder()
    {
        const QStringList expected{
            "home",
            "practice",
            "practice_binary_to_decimal",
            "practice_binary_to_text",
            "practice_decimal_to_binary",
            "practice_text_to_binary",
            "learning",
            "learning_binary_to_decimal",
            "learning_decimal_to_binary",
            "learning_binary_to_text",
            "learning_text_to_binary",
            "history",
            "chart",
        };
        // QStringList equality covers order as well as content, so moving, adding or dropping a
        // route fails here until the list above is changed with it.
        QCOMPARE(RouteTable::routeNames(), expected);
    }

    void rejectsNamesOutsideTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capital letter") << "Home";
        QTest::newRow("trailing blank") << "learning ";
        QTest::newRow("lesson word alone") << "binary_to_decimal";
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "practice_binarytotext";
    }
    void rejectsNamesOutsideTheTable()
    {
        QFETCH(QString, name);
        // An unlisted name must give an empty result; matching is exact, so "Home" is refused
        // although "home" is listed.
        QVERIFY(!RouteTable::screenFile(name));
        QCOMPARE(RouteTable::unknownRouteMessage(name),
                 QStringLiteral("Unknown route used: ") + name);
    }

    void combinedNamesPickTheirArea()
    {
        // Both names end in binary_to_text, so only the prefix can choose the folder and the
        // file's first word: Practice/Practice… or Learning/Lesson….
        QCOMPARE(*RouteTable::screenFile("practice_binary_to_text"),
                 QStringLiteral("Practice/PracticeBinaryToTextPage.qml"));
        QCOMPARE(*RouteTable::screenFile("learning_binary_to_text"),
                 QStringLiteral("Learning/LessonBinaryToTextPage.qml"));
    }
};

TAVORIN_TEST_MAIN(TestRouteTable)

#include "tst_routetable.moc"
