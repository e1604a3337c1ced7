// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "core/coretests.h"
#include "wording.h"

#include <QTest>

// The wording every language forms its own way, as English forms it (no translation installed).
class TestWording : public QObject
{
    Q_OBJECT

private slots:
    void ordinalsInEnglish_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("suffix");
        const QList<std::pair<int, const char *>> cases{
            {1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {10, "th"}, {11, "th"}, {12, "th"},
            {13, "th"}, {14, "th"},  {20, "th"},  {21, "st"},  {22, "nd"}, {23, "rd"}, {24, "th"},
            {26, "th"}, {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}};
        for (const auto &[n, suffix] : cases)
            QTest::addRow("%d", n) << n << QString::fromLatin1(suffix);
    }
    void ordinalsInEnglish()
    {
        QFETCH(int, n);
        QFETCH(QString, suffix);
        QCOMPARE(wording::ordinal(n), QString::number(n) + suffix);
        // A screen that sets the number apart puts the same words around it.
        QCOMPARE(wording::ordinalAround(n), (QStringList{QString(), suffix}));
    }
};

TAVORIN_CORE_TEST(TestWording)

#include "tst_wording.moc"
