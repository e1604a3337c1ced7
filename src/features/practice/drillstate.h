// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "answerreview.h"
#include "drill.h"
#include "practicerecord.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The question cycle every drill shares: the learner builds an answer, "Check" judges it and
// shows the feedback panel, Continue asks the next question: a missed one that is due, else one
// drawn at random (see practice::Session). Every verdict goes into the drill's record, which is
// kept across runs.
class DrillState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each drill screen makes its own state.")
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answerChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY answerChanged)
    // The verdict: undefined until "Check" and again after Continue, then true or false.
    Q_PROPERTY(QVariant isCorrect READ isCorrectValue NOTIFY verdictChanged)
    Q_PROPERTY(bool showFeedback READ showFeedback NOTIFY verdictChanged)
    Q_PROPERTY(bool showPlaceValues READ showPlaceValues WRITE setShowPlaceValues NOTIFY
                   showPlaceValuesChanged)
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)
    Q_PROPERTY(QList<int> placeValues READ placeValues NOTIFY questionChanged)
    Q_PROPERTY(QString correctAnswer READ correctAnswer NOTIFY questionChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY questionChanged)
    // After a wrong answer: the learner's answer as the panel shows it; the same line as the
    // sentence's words before the answer, the answer cut into plain and marked pieces, and the
    // words after it; and the slip it fits. Empty otherwise.
    Q_PROPERTY(QString yourAnswerLine READ yourAnswerLine NOTIFY verdictChanged)
    Q_PROPERTY(QString yourAnswerLead READ yourAnswerLead NOTIFY verdictChanged)
    // Spelled QList<QString> so the QML tools of Qt 6.4 match it to a list<string> property.
    Q_PROPERTY(QList<QString> yourAnswerRuns READ yourAnswerRuns NOTIFY verdictChanged)
    Q_PROPERTY(QString yourAnswerTail READ yourAnswerTail NOTIFY verdictChanged)
    Q_PROPERTY(QString slip READ slip NOTIFY verdictChanged)
    // "You got this one wrong before. Now it's right!" after a right answer to a question missed
    // before; empty otherwise.
    Q_PROPERTY(QString comeback READ comeback NOTIFY verdictChanged)
    // "Streak: 4 · Best: 12".
    Q_PROPERTY(QString recordLine READ recordLine NOTIFY recordChanged)
    // The same as a sentence of its own for a screen reader: "Streak 4, best 12.", so that it is
    // not run into the question under it.
    Q_PROPERTY(QString spokenRecordLine READ spokenRecordLine NOTIFY recordChanged)
    // The same texts as a screen reader says them (see drill.h): the question as a sentence, the
    // answer so far, the right answer, its explanation and the "Your answer" line.
    Q_PROPERTY(QString spokenQuestion READ spokenQuestion NOTIFY questionChanged)
    Q_PROPERTY(QString spokenCard READ spokenCard NOTIFY questionChanged)
    Q_PROPERTY(QString spokenAnswer READ spokenAnswer NOTIFY answerChanged)
    Q_PROPERTY(QString spokenCorrectAnswer READ spokenCorrectAnswer NOTIFY questionChanged)
    Q_PROPERTY(QString spokenExplanation READ spokenExplanation NOTIFY questionChanged)
    Q_PROPERTY(QString spokenYourAnswerLine READ spokenYourAnswerLine NOTIFY verdictChanged)
    Q_PROPERTY(QString spokenSlip READ spokenSlip NOTIFY verdictChanged)

public:
    QString answer() const { return m_answer; }
    void setAnswer(const QString &answer);
    bool hasAnswer() const { return !m_answer.isEmpty(); }

    std::optional<bool> isCorrect() const { return m_isCorrect; }
    QVariant isCorrectValue() const;
    bool showFeedback() const { return m_showFeedback; }

    bool showPlaceValues() const { return m_showPlaceValues; }
    void setShowPlaceValues(bool show);

    // The question as the card shows it.
    QString question() const { return drill::question(m_drill, m_question); }
    // The place value of each digit of the question, for the hint on the card.
    QList<int> placeValues() const { return getPlaceValues(question()); }
    QString correctAnswer() const { return drill::correctAnswer(m_drill, m_question); }
    QString explanation() const { return drill::explanation(m_drill, m_question); }

    QString spokenQuestion() const { return drill::spokenQuestion(m_drill, m_question); }
    // What the card shows, as said: "1 0 0 1 0 0 1", "capital A".
    QString spokenCard() const { return drill::question(m_drill, m_question, Form::Spoken); }
    QString spokenAnswer() const { return drill::spokenAnswer(m_drill, m_answer); }
    QString spokenCorrectAnswer() const
    {
        return drill::correctAnswer(m_drill, m_question, Form::Spoken);
    }
    QString spokenExplanation() const
    {
        return drill::explanation(m_drill, m_question, Form::Spoken);
    }

    QString yourAnswerLine() const { return m_review.line; }
    QString spokenYourAnswerLine() const { return m_review.spoken; }
    QString spokenSlip() const { return m_review.spokenSlip; }
    QString yourAnswerLead() const { return m_review.lead(); }
    QStringList yourAnswerRuns() const { return m_review.runs(); }
    QString yourAnswerTail() const { return m_review.tail(); }
    QString slip() const { return m_review.slip; }
    const AnswerReview &review() const { return m_review; }
    QString comeback() const;
    QString recordLine() const;
    QString spokenRecordLine() const;
    const practice::Record &record() const { return m_session.record(); }

    static QList<int> getPlaceValues(const QString &digits);

    // Judges the answer and shows the feedback panel; a wrong answer is reviewed as it stands
    // now, so later edits don't change what the panel says. The "Check" button is only enabled on
    // an answer, so an empty one is never judged; while a verdict is shown it is kept as it is.
    Q_INVOKABLE void checkAnswer();
    // Hides the panel, forgets the verdict and the answer and draws a new question; a place-value
    // hint that is shown stays shown.
    Q_INVOKABLE void nextQuestion();

    // The binary keypad: a digit joins the answer while it holds fewer than eight characters
    // (whether it did is returned); backspace takes the last one off, if any, and returns it.
    Q_INVOKABLE bool appendDigit(const QString &digit);
    Q_INVOKABLE QString removeLastDigit();

signals:
    void answerChanged();
    void verdictChanged();
    void showPlaceValuesChanged();
    void questionChanged();
    void recordChanged();

protected:
    DrillState(Drill drill, QObject *parent);

    QVariant currentQuestion() const { return m_question; }
    void setCurrentQuestion(const QVariant &question);

private:
    void setVerdict(std::optional<bool> isCorrect, bool showFeedback,
                    const AnswerReview &review = {});

    const Drill m_drill;
    practice::Session m_session;
    // The store's load, answered to this state for as long as it lives.
    QFutureWatcher<void> m_load;
    QVariant m_question;
    bool m_comeback = false;
    QString m_answer;
    std::optional<bool> m_isCorrect;
    bool m_showFeedback = false;
    AnswerReview m_review;
    bool m_showPlaceValues = false;
};

// Drills that ask about a number from 0 to 255.
class NumberDrillState : public DrillState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each drill screen makes its own state.")
    // Drawn at random for every question; tests set it to ask a question of their choice.
    Q_PROPERTY(int currentNumber READ currentNumber WRITE setCurrentNumber NOTIFY questionChanged)

public:
    int currentNumber() const { return currentQuestion().toInt(); }
    void setCurrentNumber(int number) { setCurrentQuestion(number); }

protected:
    using DrillState::DrillState;
};

// Drills that ask about one letter, A to Z or a to z.
class LetterDrillState : public DrillState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each drill screen makes its own state.")
    // Drawn at random for every question; tests set it to ask a question of their choice.
    Q_PROPERTY(
        QString currentLetter READ currentLetter WRITE setCurrentLetter NOTIFY questionChanged)

public:
    QString currentLetter() const { return currentQuestion().toString(); }
    void setCurrentLetter(const QString &letter) { setCurrentQuestion(letter); }

protected:
    using DrillState::DrillState;
};

// Read a binary number, type it in decimal.
class BinaryToDecimalDrillState : public NumberDrillState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BinaryToDecimalDrillState(QObject *parent = nullptr);
};

// Read a decimal number, key it in binary; leading zeros don't matter.
class DecimalToBinaryDrillState : public NumberDrillState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DecimalToBinaryDrillState(QObject *parent = nullptr);
};

// See a letter, key its code in binary, all eight digits.
class TextToBinaryDrillState : public LetterDrillState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TextToBinaryDrillState(QObject *parent = nullptr);
};

// Read a letter's code, type the letter; case matters.
class BinaryToTextDrillState : public LetterDrillState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BinaryToTextDrillState(QObject *parent = nullptr);
};
