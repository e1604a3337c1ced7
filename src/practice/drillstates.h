#pragma once

#include "practice/exercisestate.h"

// Drills that ask about a number from 0 to 255.
class NumberExerciseState : public ExerciseState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each drill screen makes its own state.")
    // Drawn at random for every question; tests set it to ask a question of their choice.
    Q_PROPERTY(int currentNumber READ currentNumber WRITE setCurrentNumber NOTIFY questionChanged)

public:
    int currentNumber() const { return currentQuestion().toInt(); }
    void setCurrentNumber(int number) { setCurrentQuestion(number); }

    // A number from 0 to 255, every one equally likely, from a freshly seeded generator.
    static int getNumber();
    // The number in base 2 without leading zeros: "0", "101", "11111111".
    static QString getBinaryNumber(int number);

protected:
    using ExerciseState::ExerciseState;
};

// Drills that ask about one letter, A to Z or a to z.
class LetterExerciseState : public ExerciseState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each drill screen makes its own state.")
    // Drawn at random for every question; tests set it to ask a question of their choice.
    Q_PROPERTY(
        QString currentLetter READ currentLetter WRITE setCurrentLetter NOTIFY questionChanged)

public:
    // Each letter in upper case, then in lower case, A to Z.
    static const QString alphabet;

    QString currentLetter() const { return currentQuestion().toString(); }
    void setCurrentLetter(const QString &letter) { setCurrentQuestion(letter); }

    // One letter of the alphabet, every one equally likely, from a freshly seeded generator.
    static QString generateRandomString();
    // The letter's character code in base 2, eight digits: "01000001" for A.
    static QString getBinaryNumber(const QString &letter);

protected:
    using ExerciseState::ExerciseState;
};

// Read a binary number, type it in decimal.
class PracticeBinaryToDecimalPageState : public NumberExerciseState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PracticeBinaryToDecimalPageState(QObject *parent = nullptr);
};

// Read a decimal number, key it in binary; leading zeros don't matter.
class PracticeDecimalToBinaryPageState : public NumberExerciseState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PracticeDecimalToBinaryPageState(QObject *parent = nullptr);
};

// See a letter, key its code in binary, all eight digits.
class PracticeTextToBinaryPageState : public LetterExerciseState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PracticeTextToBinaryPageState(QObject *parent = nullptr);
};

// Read a letter's code, type the letter; case matters.
class PracticeBinaryToTextPageState : public LetterExerciseState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PracticeBinaryToTextPageState(QObject *parent = nullptr);
};
