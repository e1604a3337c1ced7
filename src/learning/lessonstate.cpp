#include "lessonstate.h"

#include "progress/progresstracker.h"

void LessonState::setLessonKey(const QString &key)
{
    if (m_lessonKey == key)
        return;
    m_lessonKey = key;
    emit lessonKeyChanged();
}

int LessonState::pageFor(int index)
{
    return index >= 0 && index < kTotalPages ? index : 0;
}

void LessonState::pageChanged(int index)
{
    if (m_currentPage != index) {
        m_currentPage = index;
        emit currentPageChanged();
    }
    if (!onLastPage())
        setShowAnswer(false);

    if (onLastPage() && !m_completionRecorded) {
        m_completionRecorded = true;
        emit completionRecordedChanged();
        // Started and left to finish on its own: the screen neither waits for the write nor
        // looks at its outcome, and may be gone before it lands.
        ProgressTracker::completeSection(m_lessonKey);
        emit sectionCompleted(m_lessonKey);
    }
}

void LessonState::revealAnswer()
{
    setShowAnswer(true);
}

void LessonState::setShowAnswer(bool show)
{
    if (m_showAnswer == show)
        return;
    m_showAnswer = show;
    emit showAnswerChanged();
}
