// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The letter lessons read a letter's 8-digit code as a 3-digit case prefix and a 5-digit
// position in the alphabet (1 for A up to 26 for Z).
namespace letters {

// The grey note after a worked letter, two blanks first: "  (6th letter)".
QString positionNote(int position);

} // namespace letters

// One row of the binary-to-text lesson's table of positions: five position digits, the position
// they make and the uppercase letter at that position.
class LetterExample
{
    Q_GADGET
    QML_VALUE_TYPE(letterExample)
    Q_PROPERTY(QList<int> bits MEMBER bits CONSTANT)
    Q_PROPERTY(int pos MEMBER pos CONSTANT)
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    QList<int> bits;
    int pos = 0;
    QString letter;

    QString note() const { return letters::positionNote(pos); }
};

// Built-in content of the two letter lessons.
class LetterLessonContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<int> positionPlaceValues READ positionPlaceValues CONSTANT)
    Q_PROPERTY(QList<LetterExample> examples READ examples CONSTANT)
    Q_PROPERTY(QList<bool> workedOnFlags READ workedOnFlags CONSTANT)
    Q_PROPERTY(QList<int> workedRemainders READ workedRemainders CONSTANT)

public:
    using QObject::QObject;

    // 16, 8, 4, 2, 1: the place values of the five position digits.
    static QList<int> positionPlaceValues();
    // Binary to text: A, F and Z read from their position digits, in that order.
    static QList<LetterExample> examples();
    // Text to binary: position 10 (the letter J) converted by subtraction, one entry per
    // position place value: whether it is ON, and what is still left to convert when it is
    // reached.
    static QList<bool> workedOnFlags();
    static QList<int> workedRemainders();
};
