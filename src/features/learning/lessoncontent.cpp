// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lessoncontent.h"

#include "binaryformat.h"

namespace {

constexpr int kReadingExample = 21;
constexpr int kReadingQuestion = 42;
constexpr int kFirstWorkedExample = 42;
constexpr int kSecondWorkedExample = 13;
constexpr int kSubtractionQuestion = 77;

} // namespace

QList<bool> subtractionOnFlags(int number, const QList<int> &placeValues)
{
    QList<bool> flags;
    for (const binary::SubtractionStep &step : binary::subtractionSteps(number, placeValues))
        flags.append(step.on);
    return flags;
}

QList<int> subtractionRemainders(int number, const QList<int> &placeValues)
{
    QList<int> remainders;
    for (const binary::SubtractionStep &step : binary::subtractionSteps(number, placeValues))
        remainders.append(step.remainder);
    return remainders;
}

QList<int> LessonContent::readingExample()
{
    return binary::digits(kReadingExample);
}

QList<int> LessonContent::readingQuestion()
{
    return binary::digits(kReadingQuestion);
}

QList<int> LessonContent::placeValues()
{
    return binary::placeValues(8);
}

QList<bool> LessonContent::example42OnFlags()
{
    return subtractionOnFlags(kFirstWorkedExample, placeValues());
}

QList<int> LessonContent::example42Remainders()
{
    return subtractionRemainders(kFirstWorkedExample, placeValues());
}

QList<bool> LessonContent::example13OnFlags()
{
    return subtractionOnFlags(kSecondWorkedExample, placeValues());
}

QList<int> LessonContent::example13Remainders()
{
    return subtractionRemainders(kSecondWorkedExample, placeValues());
}

QList<int> LessonContent::subtractionQuestion()
{
    return binary::digits(kSubtractionQuestion);
}
