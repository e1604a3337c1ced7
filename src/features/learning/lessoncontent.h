// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>

// The numbers the two number lessons work with, each worked out from the number a page names.
// Digits are listed most significant first, one per place value 128 ... 1. A worked subtraction
// lists, per place value, whether it is ON and what is still left to convert when it is
// reached.
class LessonContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Binary to decimal: the number read on pages 3 and 4 (21) and the question of page 5 (42).
    Q_PROPERTY(QList<int> readingExample READ readingExample CONSTANT)
    Q_PROPERTY(QList<int> readingQuestion READ readingQuestion CONSTANT)
    // Decimal to binary: the two worked examples (42 and 13) and the question of page 5 (77).
    Q_PROPERTY(QList<int> placeValues READ placeValues CONSTANT)
    Q_PROPERTY(QList<bool> example42OnFlags READ example42OnFlags CONSTANT)
    Q_PROPERTY(QList<int> example42Remainders READ example42Remainders CONSTANT)
    Q_PROPERTY(QList<bool> example13OnFlags READ example13OnFlags CONSTANT)
    Q_PROPERTY(QList<int> example13Remainders READ example13Remainders CONSTANT)
    Q_PROPERTY(QList<int> subtractionQuestion READ subtractionQuestion CONSTANT)

public:
    using QObject::QObject;

    static QList<int> readingExample();
    static QList<int> readingQuestion();
    static QList<int> placeValues();
    static QList<bool> example42OnFlags();
    static QList<int> example42Remainders();
    static QList<bool> example13OnFlags();
    static QList<int> example13Remainders();
    static QList<int> subtractionQuestion();
};

// What a worked subtraction shows of each place value: whether it is ON, and what is left.
QList<bool> subtractionOnFlags(int number, const QList<int> &placeValues);
QList<int> subtractionRemainders(int number, const QList<int> &placeValues);
