// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

// The QML faces of the core's helpers that screens call: the core itself is plain C++ on QtCore,
// so its functions reach QML from here.
#include "binaryformat.h"
#include "lessonmath.h"
#include "spokenform.h"
#include "wording.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Binary numbers (see binaryformat.h).
class BinaryFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A variant list: the QML tools of Qt 6.4 mistype a QList<int> result in bindings.
    Q_INVOKABLE static QVariantList placeValues(int digits)
    {
        QVariantList values;
        for (int value : binary::placeValues(digits))
            values.append(value);
        return values;
    }
};

// The wording every language forms its own way (see wording.h).
class Wording : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString ordinal(int n) { return wording::ordinal(n); }
    Q_INVOKABLE static QStringList ordinalAround(int n) { return wording::ordinalAround(n); }
    Q_INVOKABLE static QString list(const QStringList &items) { return wording::list(items); }
    Q_INVOKABLE static QString isolated(const QString &text) { return wording::isolated(text); }
};

// The sums and comparisons the lessons show (see lessonmath.h).
class LessonMath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString sumLine(const QList<int> &digits) { return lesson::sumLine(digits); }
    Q_INVOKABLE static QString comparison(int remainder, int placeValue, bool on)
    {
        return lesson::comparison(remainder, placeValue, on);
    }
    Q_INVOKABLE static QString superscript(int n) { return lesson::superscript(n); }
    Q_INVOKABLE static QString bitString(const QList<int> &digits)
    {
        return lesson::bitString(digits);
    }
};

// Texts as a screen reader says them (see spokenform.h).
class SpokenForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString binary(const QString &bits) { return spoken::binary(bits); }
    Q_INVOKABLE static QString markedBinary(const QString &bits)
    {
        return spoken::markedBinary(bits);
    }
    Q_INVOKABLE static QString letter(const QString &letter) { return spoken::letter(letter); }
    // Takes the values as numbers or as the texts a row shows.
    Q_INVOKABLE static QString placeValues(const QVariantList &values)
    {
        QStringList shown;
        for (const QVariant &value : values)
            shown << value.toString();
        return spoken::placeValues(shown);
    }
};
