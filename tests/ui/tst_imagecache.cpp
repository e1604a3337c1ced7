#include "imagecache.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAtomicInt>
#include <QGuiApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <thread>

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

// Holds the worker busy until released.
struct Blocker
{
    QSemaphore started;
    QSemaphore release;

    std::function<QImage()> operator()()
    {
        return [this] {
            started.release();
            release.acquire();
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
    }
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
    // queue behind the worker's other images; the worker then leaves it alone.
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
        cache().prefetch(QStringLiteral("queued"), ahead());
        const QImage image = cache().find(QStringLiteral("queued"), here());
        found.release();
        watchdog.join();
        ImageCache::waitForWorkers();
        QCOMPARE(qGray(image.pixel(0, 0)), 40);
        QVERIFY(here.thread == QThread::currentThread());
        QCOMPARE(ahead.calls.loadRelaxed(), 0);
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
};

TAVORIN_TEST_MAIN(TestImageCache)

#include "tst_imagecache.moc"
