// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencefile.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "savestatus.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtMath>

using namespace tavorin::test;

namespace {

const QString kNotice = QStringLiteral("Tavorin could not save your progress: its folder cannot "
                                       "be created. It will try again.");
const QString kWaiting =
    QStringLiteral("Tavorin is waiting for another program to release your progress file.");

// What was announced to a screen reader of the progress file while a test listens (the
// notice's words all begin with "Tavorin"; a lesson's pages are announced too).
QStringList *announced = nullptr;
QAccessible::UpdateHandler previousHandler = nullptr;

void listen(QAccessibleEvent *event)
{
    if (announced && event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *node = event->accessibleInterface();
        const QString name = node ? node->text(QAccessible::Name) : QString();
        if (node && node->role() == QAccessible::Notification &&
            name.startsWith(QLatin1String("Tavorin ")))
            announced->append(name);
    }
    if (previousHandler)
        previousHandler(event);
}

// What a screen reader finds: the visible static text with this name, if any.
QAccessibleInterface *findText(QAccessibleInterface *node, const QString &name)
{
    if (!node || node->state().invisible)
        return nullptr;
    if (node->role() == QAccessible::StaticText && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findText(node->child(i), name))
            return found;
    }
    return nullptr;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The contrast of the drawn text: its darkest pixel against the colour most of the area has.
double contrastIn(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            ++counts[pixel];
            if (luminance(pixel) < luminance(darkest))
                darkest = pixel;
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const double lighter = qMax(luminance(background), luminance(darkest));
    const double darker = qMin(luminance(background), luminance(darkest));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

// The notice a learner sees when their progress could not be saved, on the lesson screen where
// the save failed and on History while the failure lasts, in real windows.
class TestSaveNotice : public QObject
{
    Q_OBJECT

    QString m_folder = configFolder() + QStringLiteral("/Tavorin");

    // A window of Tavorin as it opens, or null.
    QQuickWindow *openWindow(QQmlApplicationEngine &engine)
    {
        return tavorin::test::openMainWindow(engine).window;
    }

    QQuickItem *push(QQuickItem *navigator, const QString &route)
    {
        QQmlExpression push(qmlContext(navigator), navigator,
                            QStringLiteral("pushNamed(\"%1\")").arg(route));
        push.evaluate();
        if (push.hasError())
            qWarning() << push.error();
        if (!QTest::qWaitFor([navigator] { return !navigator->property("busy").toBool(); }))
            return nullptr;
        return navigator->property("currentItem").value<QQuickItem *>();
    }

    static QQuickItem *child(QQuickItem *screen, const char *name)
    {
        return screen->findChild<QQuickItem *>(QLatin1String(name));
    }

    // The notice shows with its text for a screen reader, readable, and clear of the controls.
    void verifyNotice(QQuickWindow *window, QQuickItem *screen, const QList<QQuickItem *> &controls)
    {
        QQuickItem *notice = child(screen, "saveNotice");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(findText(QAccessible::queryAccessibleInterface(window), kNotice));

        const QRectF place = sceneRect(notice);
        QVERIFY(QRectF(0, 0, window->width(), window->height()).contains(place));
        for (const QQuickItem *control : controls)
            QVERIFY2(!place.intersects(sceneRect(control)), qPrintable(control->objectName()));

        QTest::qWait(50);
        const QImage image = window->grabWindow();
        const QRect text = sceneRect(child(notice, "saveNoticeText")).toAlignedRect();
        QCOMPARE_GE(contrastIn(image, text & image.rect()), 4.5);
    }

private slots:
    void initTestCase()
    {
        // As a screen reader would: the platform's accessibility on, its updates recorded.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previousHandler = QAccessible::installUpdateHandler(listen);
    }

    void init()
    {
        // A file where Tavorin's folder should be: no save can work.
        tavorin::test::restartStore();
        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(writeFile(m_folder, "not a folder"));
    }

    void cleanup()
    {
        QFile::remove(m_folder);
        tavorin::test::restartStore();
    }

    void tellsWhereTheSaveFailed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("landscape") << QSize(1280, 720);
        QTest::newRow("portrait") << QSize(400, 800);
        QTest::newRow("low") << QSize(1024, 480);
    }

    // The lesson that could not be saved says so at once, History says so while it lasts, and
    // the notice goes when a save works again.
    void tellsWhereTheSaveFailed()
    {
        QFETCH(QSize, size);
        QQmlApplicationEngine engine;
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(engine, size);
        QVERIFY(opened);
        QQuickWindow *window = opened.window;
        QQuickItem *navigator = opened.navigator;

        QStringList heard;
        announced = &heard;
        const auto stopListening = qScopeGuard([] { announced = nullptr; });
        QQuickItem *lesson = push(navigator, QStringLiteral("learning_binary_to_decimal"));
        QVERIFY(lesson);
        QVERIFY(!child(lesson, "saveNotice")->isVisible());
        QVERIFY(!findText(QAccessible::queryAccessibleInterface(window), kNotice));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not save the progress: ")));
        QQuickItem *next = child(lesson, "nextButton");
        QQuickItem *pageView = child(lesson, "pageView");
        for (int page = 1; page <= 4; ++page) {
            QTest::mouseClick(window, Qt::LeftButton, {}, sceneRect(next).center().toPoint());
            QTRY_COMPARE(pageView->property("currentIndex").toInt(), page);
        }
        const QList<QQuickItem *> lessonControls = {child(lesson, "backArrow"),
                                                    child(lesson, "backButton"), next,
                                                    child(lesson, "dotIndicator")};
        verifyNotice(window, lesson, lessonControls);
        if (QTest::currentTestFailed())
            return;
        // Told once as it appears, however many saves fail while it stays.
        QTRY_COMPARE(heard, QStringList{kNotice});
        // The row under the notice's band still works.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          sceneRect(child(lesson, "backButton")).center().toPoint());
        QTRY_COMPARE(pageView->property("currentIndex").toInt(), 3);

        QQuickItem *history = push(navigator, QStringLiteral("history"));
        QVERIFY(history);
        QQuickItem *list = child(history, "sectionList");
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(child(history, "progressLine")->property("text").toString(),
                 QStringLiteral("3 of 5 sections unlocked"));
        QTRY_VERIFY(findItem(list, QStringLiteral("sectionCard1")));
        // As far as the learner can scroll.
        QQmlExpression(qmlContext(list), list,
                       QStringLiteral("contentY = Math.max(originY - topMargin, "
                                      "originY + contentHeight + bottomMargin - height)"))
            .evaluate();
        QTRY_VERIFY(findItem(list, QStringLiteral("sectionCard5")));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<QQuickItem *> cards;
        for (int number = 1; number <= 5; ++number) {
            QQuickItem *card = findItem(list, QStringLiteral("sectionCard%1").arg(number));
            // The cards in full view; the list clips the others.
            if (card && sceneRect(list).contains(sceneRect(card)))
                cards << card;
        }
        QVERIFY(cards.contains(findItem(list, QStringLiteral("sectionCard5"))));
        verifyNotice(window, history, cards);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(finishes(tavorin::test::services().progress().completeLesson(
            QStringLiteral("decimal_to_binary"))));
        QVERIFY(waitUntilStill(navigator));
        QCOMPARE(heard, QStringList{kNotice});

        QVERIFY(QFile::remove(m_folder));
        const QFuture<void> save =
            tavorin::test::services().progress().completeLesson(QStringLiteral("text_to_binary"));
        QVERIFY(finishes(save));
        QTRY_VERIFY(!child(history, "saveNotice")->isVisible());
        QVERIFY(!findText(QAccessible::queryAccessibleInterface(window), kNotice));
        // Every lesson, those whose saves failed too. (The file also keeps the window's size.)
        const std::atomic_bool abandoned = false;
        const preferencefile::ReadOutcome saved =
            preferencefile::read(m_folder + QStringLiteral("/Tavorin.conf"), abandoned);
        QHash<QString, QString> flags = saved.values;
        flags.removeIf([](const auto &it) { return it.key().contains(u'/'); });
        QCOMPARE(flags, (QHash<QString, QString>{
                            {ProgressTracker::flagKey(QStringLiteral("binary_to_decimal")), "true"},
                            {ProgressTracker::flagKey(QStringLiteral("decimal_to_binary")), "true"},
                            {ProgressTracker::flagKey(QStringLiteral("text_to_binary")), "true"}}));
    }

    // While another program holds the progress file's lock, the notice says that Tavorin waits,
    // and History counts the lesson just finished without waiting for the file.
    void tellsThatItWaitsForTheLock()
    {
        QVERIFY(QFile::remove(m_folder) && QDir().mkpath(m_folder));
        QLockFile otherProgram(m_folder + QStringLiteral("/Tavorin.conf.lock"));
        QVERIFY(otherProgram.lock());
        QQmlApplicationEngine engine;
        QQuickWindow *window = openWindow(engine);
        QVERIFY(window);
        auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));

        QStringList heard;
        announced = &heard;
        const auto stopListening = qScopeGuard([] { announced = nullptr; });
        const QFuture<void> save = tavorin::test::services().progress().completeLesson(
            QStringLiteral("binary_to_decimal"));
        QQuickItem *history = push(navigator, QStringLiteral("history"));
        QVERIFY(history);
        QQuickItem *line = child(history, "progressLine");
        QTRY_COMPARE_WITH_TIMEOUT(line->property("text").toString(),
                                  QStringLiteral("3 of 5 sections unlocked"), 3000);
        QVERIFY(child(history, "sectionList")->isVisible());
        QTRY_VERIFY(child(history, "saveNotice")->isVisible());
        QVERIFY(findText(QAccessible::queryAccessibleInterface(window), kWaiting));
        QTRY_COMPARE(heard, QStringList{kWaiting});
        QVERIFY(!save.isFinished());

        otherProgram.unlock();
        QVERIFY(finishes(save));
        QTRY_VERIFY(!child(history, "saveNotice")->isVisible());
        QCOMPARE(line->property("text").toString(), QStringLiteral("3 of 5 sections unlocked"));

        // Quitting, in a new run, while History still waits for the file: History is answered
        // from memory.
        QVERIFY(otherProgram.lock());
        tavorin::test::restartStore();
        history = push(navigator, QStringLiteral("history"));
        QVERIFY(history);
        tavorin::test::restartStore();
        QTRY_COMPARE(child(history, "progressLine")->property("text").toString(),
                     QStringLiteral("2 of 5 sections unlocked"));
    }

    // Closing the window while the newest save has failed asks first; without a failed save,
    // closing never asks. "Try again" saves once more and keeps the window; "Quit anyway" quits.
    void asksBeforeQuittingWithUnsavedProgress()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QQmlApplicationEngine engine;
        QQuickWindow *window = openWindow(engine);
        QVERIFY(window);
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        window->show();

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not save the progress: ")));
        QVERIFY(finishes(tavorin::test::services().progress().completeLesson(
            QStringLiteral("binary_to_decimal"))));
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        QObject *dialog = window->findChild<QObject *>(QStringLiteral("unsavedDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(),
                 QStringLiteral("Your progress is not saved yet."));
        QAccessibleInterface *tryAgain =
            findNode(root, QAccessible::Button, QStringLiteral("Try again"));
        QVERIFY(tryAgain && tryAgain->state().focused);
        QVERIFY(findNode(root, QAccessible::Button, QStringLiteral("Quit anyway")));

        // Mended meanwhile: trying again saves, and the window stays.
        QVERIFY(QFile::remove(m_folder));
        tryAgain->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE(contentOf(m_folder + QStringLiteral("/Tavorin.conf")),
                     QByteArray("[General]\nlearning_completed_binary_to_decimal=true\n"));
        QTRY_VERIFY(!(&tavorin::test::services().saveStatus())->failed());
        QVERIFY(window->isVisible());

        // Failed again: quitting anyway closes the window.
        QVERIFY(QDir(m_folder).removeRecursively() && writeFile(m_folder, "not a folder"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not save the progress: ")));
        QVERIFY(finishes(
            tavorin::test::services().progress().completeLesson(QStringLiteral("text_to_binary"))));
        QVERIFY(!window->close());
        QTRY_VERIFY(findNode(root, QAccessible::Button, QStringLiteral("Quit anyway")));
        findNode(root, QAccessible::Button, QStringLiteral("Quit anyway"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!window->isVisible());
    }
};

TAVORIN_TEST_MAIN(TestSaveNotice)
#include "tst_savenotice.moc"
