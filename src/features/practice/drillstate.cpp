#include "drillstate.h"

#include "binaryformat.h"

DrillState::DrillState(Drill drill, QObject *parent)
    : QObject(parent), m_drill(drill), m_question(drill::draw(drill))
{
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
    return binary::placeValues(int(digits.size()));
}

void DrillState::checkAnswer()
{
    // A verdict on show stays as it is until nextQuestion().
    if (!hasAnswer() || m_showFeedback)
        return;
    const bool right = drill::isRight(m_drill, m_answer, m_question);
    setVerdict(right, true, right ? AnswerReview{} : reviewAnswer(m_drill, m_question, m_answer));
}

void DrillState::nextQuestion()
{
    setVerdict(std::nullopt, false);
    setCurrentQuestion(drill::draw(m_drill));
    setAnswer(QString());
}

void DrillState::appendDigit(const QString &digit)
{
    if (m_answer.size() < drill::maxAnswerLength)
        setAnswer(m_answer + digit);
}

void DrillState::removeLastDigit()
{
    if (hasAnswer())
        setAnswer(m_answer.chopped(1));
}

void DrillState::setCurrentQuestion(const QVariant &question)
{
    if (m_question == question)
        return;
    m_question = question;
    emit questionChanged();
}

void DrillState::setVerdict(std::optional<bool> isCorrect, bool showFeedback,
                            const AnswerReview &review)
{
    if (m_isCorrect == isCorrect && m_showFeedback == showFeedback && m_review == review)
        return;
    m_isCorrect = isCorrect;
    m_showFeedback = showFeedback;
    m_review = review;
    emit verdictChanged();
}

int NumberDrillState::getNumber()
{
    return drill::randomNumber();
}

QString NumberDrillState::getBinaryNumber(int number)
{
    return binary::plain(number);
}

const QString &LetterDrillState::alphabet = drill::alphabet;

QString LetterDrillState::generateRandomString()
{
    return drill::randomLetter();
}

QString LetterDrillState::getBinaryNumber(const QString &letter)
{
    return binary::letterCode(letter).bits;
}

PracticeBinaryToDecimalPageState::PracticeBinaryToDecimalPageState(QObject *parent)
    : NumberDrillState(Drill::BinaryToDecimal, parent)
{
}

PracticeDecimalToBinaryPageState::PracticeDecimalToBinaryPageState(QObject *parent)
    : NumberDrillState(Drill::DecimalToBinary, parent)
{
}

PracticeTextToBinaryPageState::PracticeTextToBinaryPageState(QObject *parent)
    : LetterDrillState(Drill::TextToBinary, parent)
{
}

PracticeBinaryToTextPageState::PracticeBinaryToTextPageState(QObject *parent)
    : LetterDrillState(Drill::BinaryToText, parent)
{
}
