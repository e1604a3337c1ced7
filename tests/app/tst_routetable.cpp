// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "routetable.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

class TestRouteTable : public QObject
{
    Q_OBJECT

private slots:
    void knowsThirteenRoutesInLookupOrder()
    {
        const QStringList expected{
            "home",
            "practice",
            "practicebinarytodecimal",
            "practicebinarytotext",
            "practicedecimaltobinary",
            "practicetexttobinary",
            "learning",
            "learningbinarytodecimal",
            "learningdecimaltobinary",
            "learningbinarytotext",
            "learningtexttobinary",
            "history",
            "chart",
        };
        QCOMPARE(RouteTable::routeNames(), expected);
    }

    void rejectsNamesOutsideTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capital letter") << "Home";
        QTest::newRow("trailing blank") << "learning ";
        QTest::newRow("lesson word alone") << "binarytodecimal";
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "practice_binarytotext";
    }
    void rejectsNamesOutsideTheTable()
    {
        QFETCH(QString, name);
        QVERIFY(!RouteTable::screenFile(name));
        QCOMPARE(RouteTable::unknownRouteMessage(name),
                 QStringLiteral("Unknown route used: ") + name);
    }

    void combinedNamesPickTheirArea()
    {
        QCOMPARE(*RouteTable::screenFile("practicebinarytotext"),
                 QStringLiteral("Practice/PracticeBinaryToTextPage.qml"));
        QCOMPARE(*RouteTable::screenFile("learningbinarytotext"),
                 QStringLiteral("Learning/LessonBinaryToTextPage.qml"));
    }
};

TAVORIN_TEST_MAIN(TestRouteTable)

#include "tst_routetable.moc"
