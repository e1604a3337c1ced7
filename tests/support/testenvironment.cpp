#include "testenvironment.h"

#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtCore/private/qabstractanimation_p.h>

namespace tavorin::test {

namespace {

QTemporaryDir &configDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tavorin-test-XXXXXX"));
    return dir;
}

} // namespace

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", configDir().path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = configDir().path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    prepareGraphics();
}

QString configFolder()
{
    return configDir().path();
}

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root || root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

bool isStill(const QQuickItem *navigator)
{
    // Qt Quick runs its animations and Timers as jobs of this thread's animation timer; a job
    // started just now is only counted once the call that starts it, already posted, has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (navigator->property("busy").toBool() || QUnifiedTimer::instance()->runningAnimationCount())
        return false;
    const QQmlEngine *engine = qmlEngine(navigator);
    const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    return !incubation || incubation->incubatingObjectCount() == 0;
}

} // namespace tavorin::test
