// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// What a lesson screen remembers during one visit: the page on show, whether the answer of the
// last page has been revealed, and whether reaching the last page has been recorded yet. A new
// state comes with every visit, so each visit starts on the first page with the answer hidden.
//
// It also decides every page turn: the screen hands it the Back and Next buttons, the arrow keys
// and released drags, and turns its pages where turnRequested() says. The page on show changes
// only once the pages arrive (pageChanged()), so a second press while they move acts on the page
// being left.
class LessonState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lessonKey READ lessonKey WRITE setLessonKey NOTIFY lessonKeyChanged)
    // Whether the pages run from right to left, as in a right-to-left language: then the next
    // page lies to the left.
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int totalPages READ totalPages CONSTANT)
    Q_PROPERTY(bool onFirstPage READ onFirstPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool onLastPage READ onLastPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool showAnswer READ showAnswer NOTIFY showAnswerChanged)
    Q_PROPERTY(bool completionRecorded READ completionRecorded NOTIFY completionRecordedChanged)

public:
    static constexpr int kTotalPages = 5;
    // The release speed from which a drag counts as a flick, in pixels per second.
    static constexpr qreal kFlickSpeed = 400;

    using QObject::QObject;

    QString lessonKey() const { return m_lessonKey; }
    void setLessonKey(const QString &key);
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    int currentPage() const { return m_currentPage; }
    int totalPages() const { return kTotalPages; }
    bool onFirstPage() const { return m_currentPage == 0; }
    bool onLastPage() const { return m_currentPage == kTotalPages - 1; }
    bool showAnswer() const { return m_showAnswer; }
    bool completionRecorded() const { return m_completionRecorded; }

    // Which of the five pages to build for a page index: the page itself for 0 to 4, the first
    // page for anything else.
    Q_INVOKABLE static int pageFor(int index);

    // The page a released drag settles on. The drag started on fromPage and has moved the view
    // by offset (positive towards the next page) at velocity, both in pixels (per second). A
    // flick goes one page in its direction; a slower drag turns the page only once it is past
    // half the page width, and otherwise springs back.
    Q_INVOKABLE static int pageAfterDrag(int fromPage, qreal offset, qreal pageWidth,
                                         qreal velocity);

    // The Back button: the page before, if there is one.
    Q_INVOKABLE void previous();
    // The Next button: the next page, or on the last page the lesson's drill.
    Q_INVOKABLE void next();
    // The left or right arrow key (Qt::Key_Left, Qt::Key_Right): the page on that side, if any.
    // An arrow never leaves the lesson.
    Q_INVOKABLE void arrowPressed(int key);
    // A drag let go: it started on fromPage, the pages stand at position (in pages, fractional,
    // towards the next page) and moved at velocity along the screen's x axis, in pixels per
    // second. Turns to the page it settles on, or back to fromPage.
    Q_INVOKABLE void dragReleased(int fromPage, qreal position, qreal pageWidth, qreal velocity);
    // Turns to a page; one outside the lesson is ignored.
    Q_INVOKABLE void turnTo(int page);

    // The page view reports a new current page, after a swipe or a Back/Next move. Leaving the
    // last page hides its answer; the first arrival there in this visit records the lesson as
    // completed, without waiting for the write.
    Q_INVOKABLE void pageChanged(int index);
    // "Show answer" on the last page; the answer stays until the learner leaves that page.
    Q_INVOKABLE void revealAnswer();

signals:
    void lessonKeyChanged();
    void rightToLeftChanged();
    // The screen is to turn its pages to this page.
    void turnRequested(int page);
    // The screen is to swap the lesson for its drill.
    void practiceRequested();
    void currentPageChanged();
    void showAnswerChanged();
    void completionRecordedChanged();
    // Sent each time this state hands the lesson to the progress tracker.
    void lessonCompleted(const QString &lessonKey);

private:
    void setShowAnswer(bool show);

    QString m_lessonKey;
    bool m_rightToLeft = false;
    int m_currentPage = 0;
    bool m_showAnswer = false;
    bool m_completionRecorded = false;
};
