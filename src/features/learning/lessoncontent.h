// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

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

// What a screen reader says of a lesson's rows of tiles, tables and worked lines. Qt Quick reads
// each of their short texts apart, and a screen reader reading a page passes over a text of one
// or two words standing alone; so a row is read as one sentence, in the order it shows its texts,
// binary digits one by one and letters with their case (spokenform.h).
class LessonSpeech : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Digits: 0, 1."
    Q_INVOKABLE static QString digits(const QStringList &digits);
    // "Powers of 2: 2⁷ = 128, 2⁶ = 64, ..., 2⁰ = 1." for that many places.
    Q_INVOKABLE static QString powersOfTwo(int places);
    // Digits under their place values: "Place values and digits: 128: 0 OFF, 64: 1 ON." with the
    // words under each tile, if any; or over them: "Digits and place values: 0: -, 1: 64.".
    Q_INVOKABLE static QString bitColumns(const QList<int> &digits, bool valuesAbove,
                                          const QStringList &wordsBelow);
    // A step of a method or a worked example: "Step 1: Write out the place values.".
    Q_INVOKABLE static QString step(const QString &number, const QString &text);
    // One row of the subtraction method: "32: 1, 42 ≥ 32 ✓  →  42 - 32 = 10.".
    Q_INVOKABLE static QString subtraction(int placeValue, bool on, const QString &comparison);
    // The number a page asks about: "Binary number: 0 0 1 0 1 0 1 0.", "Decimal number: 77.".
    Q_INVOKABLE static QString binaryNumber(const QString &bits);
    Q_INVOKABLE static QString decimalNumber(const QString &number);
    // The letter a page asks about: "Letter: lowercase r.".
    Q_INVOKABLE static QString letter(const QString &letter);
    // One thing turned into another, as a row shows with an arrow: "0 1 0 → Uppercase".
    Q_INVOKABLE static QString becomes(const QString &from, const QString &to);
    // A letter and its code: "capital A is 65".
    Q_INVOKABLE static QString letterCode(const QString &letter, int code);
    // Letters and their codes, with "..." where the list leaves some out: "ASCII codes: capital A
    // is 65, ..., capital Z is 90."
    Q_INVOKABLE static QString asciiCodes(const QStringList &entries);
    // A group of a letter's code with its label and hint, if any, as a sentence: "First 3 digits:
    // 0 1 0, Upper or lowercase?", "Position: 0 1 0 1 0.".
    Q_INVOKABLE static QString codeGroup(const QString &label, const QString &bits,
                                         const QString &hint);
    // The parts of a line as one sentence: a full stop after the last unless it has one (or a
    // question or exclamation mark) already.
    Q_INVOKABLE static QString sentence(const QStringList &parts);
};
