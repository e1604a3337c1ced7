/*
 * Holds one practice question at a time, with the answer typed so far and the verdict on it.
 * checkAnswer() turns the answer into a verdict, and nextQuestion() clears that verdict before it
 * draws again. The setters return early on an unchanged value, so a signal means a real change.
 */
#include "exercisestate.h"

#include "shell/binaryformat.h"

ExerciseState::ExerciseState(const ExerciseRules &rules, QObject *parent)
    : QObject(parent), m_rules(rules), m_question(rules.draw())
{
}

void ExerciseState::setAnswer(const QString &answer)
{
    if (m_answer == answer)
        return;
    m_answer = answer;
    emit answerChanged();
}

// An invalid QVariant means no verdict, which keeps that state apart from a wrong answer (false).
QVariant ExerciseState::isCorrectValue() const
{
    return m_isCorrect ? QVariant(*m_isCorrect) : QVariant();
}

void ExerciseState::setShowPlaceValues(bool show)
{
    if (m_showPlaceValues == show)
        return;
    m_showPlaceValues = show;
    emit showPlaceValuesChanged();
}

QList<int> ExerciseState::getPlaceValues(const QString &digits)
{
    return binary::placeValues(int(digits.size()));
}

void ExerciseState::checkAnswer()
{
    // A verdict on show stays as it is until nextQuestion().
    if (!hasAnswer() || m_showFeedback)
        return;
    const bool right = m_rules.isRight(m_answer, m_question);
    // Only a wrong answer is reviewed; a right one carries an empty review.
    setVerdict(right, true,
               right ? AnswerReview{} : reviewAnswer(m_rules.drill, m_question, m_answer));
}

void ExerciseState::nextQuestion()
{
    // The verdict goes first, so that listeners to questionChanged() never see the old verdict
    // beside the new question.
    setVerdict(std::nullopt, false);
    setCurrentQuestion(m_rules.draw());
    setAnswer(QString());
}

void ExerciseState::appendDigit(const QString &digit)
{
    // A full answer ignores further digits without a signal.
    if (m_answer.size() < maxAnswerLength)
        setAnswer(m_answer + digit);
}

void ExerciseState::removeLastDigit()
{
    if (hasAnswer())
        setAnswer(m_answer.chopped(1));
}

void ExerciseState::setCurrentQuestion(const QVariant &question)
{
    // A draw that repeats the current question emits nothing.
    if (m_question == question)
        return;
    m_question = question;
    emit questionChanged();
}

void ExerciseState::setVerdict(std::optional<bool> isCorrect, bool showFeedback,
                               const AnswerReview &review)
{
    if (m_isCorrect == isCorrect && m_showFeedback == showFeedback && m_review == review)
        return;
    m_isCorrect = isCorrect;
    m_showFeedback = showFeedback;
    m_review = review;
    emit verdictChanged();
}
