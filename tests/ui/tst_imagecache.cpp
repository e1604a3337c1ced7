// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "cachedimageitem.h"
#include "imagecache.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAtomicInt>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

ImageCache &cache()
{
    static ImageCache images(100, [](const QImage &) { return 1; });
    return images;
}

// A one-pixel image of the given grey, made on the calling thread, which it notes.
struct Maker
{
    explicit Maker(int grey) : grey(grey) {}

    int grey;
    QAtomicInt calls;
    QThread *thread = nullptr;

    std::function<QImage()> operator()()
    {
        return [this] {
            calls.ref();
            thread = QThread::currentThread();
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(grey, grey, grey));
            return image;
        };
    }
};

// Whether the thread of this program sits in the given system call, as the kernel reports it
// of a thread that waits in one.
bool sitsIn(pid_t thread, long call)
{
    QFile state(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    return state.open(QIODevice::ReadOnly) && state.readAll().split(' ').value(0).toLong() == call;
}

// Holds the thread that makes its image busy until released.
struct Blocker
{
    QSemaphore started;
    QSemaphore release;
    std::atomic_bool made = false;

    std::function<QImage()> operator()()
    {
        return [this] {
            started.release();
            release.acquire();
            made = true;
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
    }
};

// An item in a window, sized and shown, so that it asks for its image, made by the maker under
// the key in the test's cache, as soon as it is made. Releases `going` when it starts to go.
class ImageItem : public CachedImageItem
{
public:
    ImageItem(QQuickWindow &window, QString key, std::function<QImage()> make,
              QSemaphore *going = nullptr)
        : m_key(std::move(key)), m_make(std::move(make)), m_going(going)
    {
        setSize(QSizeF(10, 10));
        setParentItem(window.contentItem());
    }
    ~ImageItem() override
    {
        if (m_going)
            m_going->release();
    }

    // As when the item was drawn at a size other than the one it asked for ahead.
    void drawOtherImage() { markDrawn(); }

protected:
    std::shared_ptr<ImageCache::Job> prefetchImage(qreal) override
    {
        return cache().prefetch(m_key, m_make);
    }

private:
    QString m_key;
    std::function<QImage()> m_make;
    QSemaphore *m_going;
};

} // namespace

class TestImageCache : public QObject
{
    Q_OBJECT

private slots:
    // An image asked for ahead is made once, on a worker, and is then what every request gets.
    void prefetchedImageIsMadeOnceOnAWorker()
    {
        Maker ahead(10);
        Maker later(20);
        cache().prefetch(QStringLiteral("ahead"), ahead());
        cache().prefetch(QStringLiteral("ahead"), later()); // on its way already
        ImageCache::waitForWorkers();
        QCOMPARE(ahead.calls.loadRelaxed(), 1);
        QVERIFY(ahead.thread != QThread::currentThread());
        QCOMPARE(qGray(cache().find(QStringLiteral("ahead"), later()).pixel(0, 0)), 10);
        QCOMPARE(later.calls.loadRelaxed(), 0);
    }

    // A screen that needs an image still waiting for the worker makes it itself rather than
    // queue behind the worker's other images; the worker then leaves it alone, and the job is
    // done for the items that wait on it.
    void neededImageIsNotQueuedFor()
    {
        Blocker blocker;
        cache().prefetch(QStringLiteral("busy"), blocker());
        QVERIFY(blocker.started.tryAcquire(1, 5000));
        QSemaphore found;
        std::thread watchdog([&] { // frees the worker after 2 s if the request hangs on it
            found.tryAcquire(1, 2000);
            blocker.release.release();
        });
        Maker ahead(30);
        Maker here(40);
        const auto queued = cache().prefetch(QStringLiteral("queued"), ahead());
        const QImage image = cache().find(QStringLiteral("queued"), here());
        const bool done = queued && queued->isDone();
        found.release();
        watchdog.join();
        ImageCache::waitForWorkers();
        QCOMPARE(qGray(image.pixel(0, 0)), 40);
        QVERIFY(here.thread == QThread::currentThread());
        QCOMPARE(ahead.calls.loadRelaxed(), 0);
        QVERIFY(done);
    }

    // An image the worker is making is waited for, not made a second time.
    void imageInTheMakingIsWaitedFor()
    {
        Blocker blocker;
        cache().prefetch(QStringLiteral("making"), blocker());
        QVERIFY(blocker.started.tryAcquire(1, 5000));
        std::thread releaser([&] {
            QThread::msleep(50);
            blocker.release.release();
        });
        Maker here(50);
        const QImage image = cache().find(QStringLiteral("making"), here());
        releaser.join();
        QCOMPARE(here.calls.loadRelaxed(), 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the worker's, not the grey made here
    }

    void aSlowImageHoldsUpNoOtherRequest_data()
    {
        QTest::addColumn<bool>("sameKey");
        QTest::newRow("another image") << false;
        QTest::newRow("the same image") << true;
    }

    // No image is made under the cache's lock: while one request makes a slow image, another
    // makes and gets its own. Of two requests that make the same image, the one kept first is
    // what both get.
    void aSlowImageHoldsUpNoOtherRequest()
    {
        QFETCH(bool, sameKey);
        const QString slowKey = QStringLiteral("slow, %1").arg(sameKey);
        Blocker slow;
        QImage slowImage;
        std::thread first([&] { slowImage = cache().find(slowKey, slow()); });
        const bool started = slow.started.tryAcquire(1, 5000);
        QSemaphore found;
        std::atomic_bool heldUp = false;
        std::thread watchdog([&] { // frees the slow request after 2 s if this one hangs on it
            heldUp = !found.tryAcquire(1, 2000);
            slow.release.release();
        });
        Maker other(70);
        const QImage image =
            cache().find(sameKey ? slowKey : QStringLiteral("beside slow"), other());
        found.release();
        watchdog.join();
        first.join();

        QVERIFY(started);
        QVERIFY(!heldUp);
        QCOMPARE(qGray(image.pixel(0, 0)), 70);
        QCOMPARE(slowImage.cacheKey() == image.cacheKey(), sameKey);
    }

    void anItemWaitsForItsOwnImageOnly_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("not drawn yet") << false;
        QTest::newRow("drawn meanwhile at another size") << true;
    }

    // An item that goes waits for the image it asked for, drawn or not, and for no other:
    // another item's slow image holds nothing up, and an image that a draw took off the
    // worker's queue and made itself counts as arrived.
    void anItemWaitsForItsOwnImageOnly()
    {
        QFETCH(bool, drawn);
        const QString slowKey = QStringLiteral("slow item, %1").arg(drawn);
        const QString quickKey = QStringLiteral("quick item, %1").arg(drawn);
        QQuickWindow window;
        Blocker slow;
        QSemaphore quickItemGone;
        QSemaphore slowItemGoing;
        QSemaphore slowItemGone;
        std::atomic_bool heldUp = false;
        const pid_t testThread = ::gettid();
        std::thread helper([&] {
            // Frees the slow image after 2 s if the quick item hangs on it; else once its own
            // item waits for it, or has gone without waiting.
            heldUp = !quickItemGone.tryAcquire(1, 2000);
            if (!heldUp) {
                slowItemGoing.acquire();
                while (!slowItemGone.tryAcquire(1, 1) && !sitsIn(testThread, SYS_futex)) {
                }
            }
            slow.release.release();
        });
        const auto settle = qScopeGuard([&] {
            quickItemGone.release();
            slowItemGoing.release();
            slowItemGone.release();
            helper.join();
            ImageCache::waitForWorkers(); // the slow maker is this function's
        });

        auto slowItem = std::make_unique<ImageItem>(window, slowKey, slow(), &slowItemGoing);
        QVERIFY(slow.started.tryAcquire(1, 5000));
        if (drawn)
            slowItem->drawOtherImage();
        Maker quick(80);
        auto quickItem = std::make_unique<ImageItem>(window, quickKey, quick());
        // Drawn before the busy worker got to it: the draw makes the image itself.
        QCOMPARE(qGray(cache().find(quickKey, quick()).pixel(0, 0)), 80);
        QVERIFY(quick.thread == QThread::currentThread());

        quickItem.reset();
        quickItemGone.release();
        QVERIFY(!heldUp);
        QVERIFY(!slow.made);

        slowItem.reset();
        QVERIFY(slow.made);
        slowItemGone.release();
        Maker never(90);
        QCOMPARE(qAlpha(cache().find(slowKey, never()).pixel(0, 0)), 0);
        QCOMPARE(never.calls.loadRelaxed(), 0);
    }
};

TAVORIN_TEST_MAIN(TestImageCache)

#include "tst_imagecache.moc"
