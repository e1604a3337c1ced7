// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lessonstate.h"

#include "progresstracker.h"
#include "services.h"

#include <algorithm>
#include <cmath>

// Decides which lesson page comes next and records the lesson as finished. Buttons, arrow keys and
// drags end in turnTo(), which only requests a turn; the current page moves when pageChanged() is
// called with the new index. Reaching the last page there triggers the recording, so the lesson
// key must be set before then.
void LessonState::setLessonKey(const QString &key)
{
    if (m_lessonKey == key)
        return;
    m_lessonKey = key;
    emit lessonKeyChanged();
}

void LessonState::setRightToLeft(bool rightToLeft)
{
    if (m_rightToLeft == rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    emit rightToLeftChanged();
}

void LessonState::previous()
{
    if (!onFirstPage())
        turnTo(m_currentPage - 1);
}

void LessonState::next()
{
    if (onLastPage())
        emit practiceRequested();
    else
        turnTo(m_currentPage + 1);
}

void LessonState::arrowPressed(int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return;
    // In a right-to-left layout the left arrow leads onwards. Past either end turnTo() drops the
    // request, so unlike next() an arrow never asks for practice.
    if ((key == Qt::Key_Right) != m_rightToLeft)
        turnTo(m_currentPage + 1);
    else
        turnTo(m_currentPage - 1);
}

void LessonState::dragReleased(int fromPage, qreal position, qreal pageWidth, qreal velocity)
{
    const qreal towardsNext = m_rightToLeft ? -velocity : velocity;
    turnTo(pageAfterDrag(fromPage, (position - fromPage) * pageWidth, pageWidth, towardsNext));
}

void LessonState::turnTo(int page)
{
    if (page >= 0 && page < kTotalPages)
        emit turnRequested(page);
}

int LessonState::pageFor(int index)
{
    return index >= 0 && index < kTotalPages ? index : 0;
}

int LessonState::pageAfterDrag(int fromPage, qreal offset, qreal pageWidth, qreal velocity)
{
    // Without a width the division below has no meaning, so the page stays.
    if (pageWidth <= 0)
        return fromPage;
    // Where the view stands, in pages.
    const qreal position = fromPage + offset / pageWidth;
    int target = fromPage;
    // A flick goes to the page edge ahead of it: from page 2 at position 2.1, forwards gives 3 and
    // backwards 2. A slower drag must pass half a page.
    if (std::abs(velocity) >= kFlickSpeed)
        target = int(velocity > 0 ? std::ceil(position) : std::floor(position));
    else if (std::abs(offset) > pageWidth / 2)
        target = offset > 0 ? fromPage + 1 : fromPage - 1;
    // One gesture turns at most one page: a flick from 2 that ends at 3.2 aims for 4 but gets 3.
    return std::clamp(target, std::max(fromPage - 1, 0), std::min(fromPage + 1, kTotalPages - 1));
}

void LessonState::pageChanged(int index)
{
    if (m_currentPage != index) {
        m_currentPage = index;
        emit currentPageChanged();
    }
    if (!onLastPage())
        setShowAnswer(false);

    // The flag is set before the signals go out, so coming back to the last page does not record
    // the lesson twice.
    if (onLastPage() && !m_completionRecorded) {
        m_completionRecorded = true;
        emit completionRecordedChanged();
        // Started and left to finish on its own: the screen neither waits for the write nor
        // looks at its outcome, and may be gone before it lands.
        tavorin::Services::current().progress().completeLesson(m_lessonKey);
        emit lessonCompleted(m_lessonKey);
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
