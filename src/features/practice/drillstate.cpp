// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "drillstate.h"

#include "binaryformat.h"
#include "practiceprogress.h"
#include "services.h"

namespace {

// Reads the store as it is at the moment of the call: once while the state is built, and again
// when the load has finished.
practice::Record practiceRecord(Drill drill)
{
    return tavorin::Services::current().practice().record(drill);
}

} // namespace

// Asks the first question at once, without waiting for the load. m_question draws from m_session,
// so the session must stay declared before it in the class.
DrillState::DrillState(Drill drill, QObject *parent)
    : QObject(parent), m_drill(drill), m_session(drill, practiceRecord(drill)),
      m_question(m_session.next())
{
    // The record on disk comes with the store's first load; it takes over unless the learner has
    // answered meanwhile.
    connect(&m_load, &QFutureWatcher<void>::finished, this, [this] {
        if (m_session.restore(practiceRecord(m_drill)))
            emit recordChanged();
    });
    // Set only after the connection is made, so that finished() can't go out unheard.
    m_load.setFuture(tavorin::Services::current().practice().load());
}

QString DrillState::comeback() const
{
    return m_comeback ? tr("You got this one wrong before. Now it's right!") : QString();
}

QString DrillState::recordLine() const
{
    return tr("Streak: %1 · Best: %2").arg(m_session.record().streak).arg(m_session.record().best);
}

QString DrillState::spokenRecordLine() const
{
    //: What a screen reader says of "Streak: %1 · Best: %2": the current and the best run of right
    //: answers, as a sentence of its own.
    return tr("Streak %1, best %2.").arg(m_session.record().streak).arg(m_session.record().best);
}

void DrillState::setAnswer(const QString &answer)
{
    if (m_answer == answer)
        return;
    m_answer = answer;
    emit answerChanged();
}

QVariant DrillState::isCorrectValue() const
{
    // An empty QVariant reaches QML as undefined, which keeps "not judged yet" apart from false.
    return m_isCorrect ? QVariant(*m_isCorrect) : QVariant();
}

void DrillState::setShowPlaceValues(bool show)
{
    if (m_showPlaceValues == show)
        return;
    m_showPlaceValues = show;
    emit showPlaceValuesChanged();
}

QList<int> DrillState::getPlaceValues(const QString &digits)
{
    // Only the length counts, not the digits: five of them give 16, 8, 4, 2, 1.
    return binary::placeValues(int(digits.size()));
}

void DrillState::checkAnswer()
{
    // A verdict on show stays as it is until nextQuestion().
    if (!hasAnswer() || m_showFeedback)
        return;
    const bool right = drill::isRight(m_drill, m_answer, m_question);
    // Copied before answer() counts this one, because the store is given the record from both
    // before and after it.
    const practice::Record before = m_session.record();
    // Set ahead of setVerdict(), since comeback has no signal of its own and is read again on
    // verdictChanged().
    m_comeback = m_session.answer(right);
    tavorin::Services::current().practice().recordAnswer(m_drill, before, m_session.record());
    emit recordChanged();
    setVerdict(right, true, right ? AnswerReview{} : reviewAnswer(m_drill, m_question, m_answer));
}

void DrillState::nextQuestion()
{
    m_comeback = false;
    // The verdict goes first: the right answer and its explanation are worked out from m_question,
    // so a panel still open would show those of the next question.
    setVerdict(std::nullopt, false);
    setCurrentQuestion(m_session.next());
    setAnswer(QString());
}

bool DrillState::appendDigit(const QString &digit)
{
    // At the cap the answer stays as it is and no signal goes out; false tells the caller that the
    // key did nothing.
    if (m_answer.size() >= drill::maxAnswerLength)
        return false;
    setAnswer(m_answer + digit);
    return true;
}

QString DrillState::removeLastDigit()
{
    if (!hasAnswer())
        return {};
    // Taken before setAnswer() shortens m_answer: "10" returns "0" and leaves "1".
    const QString removed = m_answer.right(1);
    setAnswer(m_answer.chopped(1));
    return removed;
}

void DrillState::setCurrentQuestion(const QVariant &question)
{
    // The session is told even when the same question comes up twice running; only the signal is
    // skipped then.
    m_session.ask(question);
    if (m_question == question)
        return;
    m_question = question;
    emit questionChanged();
}

void DrillState::setVerdict(std::optional<bool> isCorrect, bool showFeedback,
                            const AnswerReview &review)
{
    // The three values change together under one signal, sent after all are stored, so a listener
    // never sees a new verdict beside an old review.
    if (m_isCorrect == isCorrect && m_showFeedback == showFeedback && m_review == review)
        return;
    m_isCorrect = isCorrect;
    m_showFeedback = showFeedback;
    m_review = review;
    emit verdictChanged();
}

// This class and the three below only fix the drill, which then decides how questions are worded
// and answers judged.
BinaryToDecimalDrillState::BinaryToDecimalDrillState(QObject *parent)
    : NumberDrillState(Drill::BinaryToDecimal, parent)
{
}

DecimalToBinaryDrillState::DecimalToBinaryDrillState(QObject *parent)
    : NumberDrillState(Drill::DecimalToBinary, parent)
{
}

TextToBinaryDrillState::TextToBinaryDrillState(QObject *parent)
    : LetterDrillState(Drill::TextToBinary, parent)
{
}

BinaryToTextDrillState::BinaryToTextDrillState(QObject *parent)
    : LetterDrillState(Drill::BinaryToText, parent)
{
}
