// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "testenvironment.h"

#include "preferencestore.h"
#include "services.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtCore/private/qabstractanimation_p.h>
#include <QtGui/private/qwindow_p.h>
#include <QtQml/qqml.h>
#include <algorithm>
#include <memory>

namespace tavorin::test {

namespace {

// One folder for the whole run, made at the first call and removed when the program ends. Callers
// may use it before the application object exists.
QTemporaryDir &configDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tavorin-test-XXXXXX"));
    return dir;
}

} // namespace

namespace {

// The services work on the store by reference, so the store has to outlive them. Declared in this
// order, they are also destroyed in the right one at exit.
std::unique_ptr<PreferenceStore> g_store;
std::unique_ptr<tavorin::Services> g_services;

} // namespace

// Create one instance at a time: a second would free the store while the first one's services
// still refer to it.
TestServices::TestServices()
{
    g_store = std::make_unique<PreferenceStore>();
    g_services = std::make_unique<tavorin::Services>(*g_store);
}

TestServices::~TestServices()
{
    // The services go first, while the store they refer to still exists.
    g_services.reset();
    g_store.reset();
}

// Valid only while a TestServices exists; the pointer is not checked.
tavorin::Services &services()
{
    return *g_services;
}

// The reference ends with the next restartStore(), which replaces the store.
PreferenceStore &currentStore()
{
    return *g_store;
}

void restartStore(const QString &path)
{
    if (!g_services)
        return; // the program is ending: nothing runs on a store any more
    // The services are switched to the new store before the assignment below destroys the old one,
    // so they never refer to a store that is gone.
    auto next = std::make_unique<PreferenceStore>(path);
    g_services->useStore(*next);
    g_store = std::move(next);
}

// Has to run before the application object is created, because Qt reads the platform and its
// settings from the environment at that moment.
void prepareEnvironment(QSize screen)
{
    // The offscreen platform's own screen is 800 x 600, smaller than Tavorin's window, which opens
    // fitted to its screen.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform chosen by the caller is left alone, so the same tests can also run on a visible
    // display.
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = configDir().path() + QStringLiteral("/screen.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QStringLiteral(R"({"screens": [{"width": %1, "height": %2}]})")
                           .arg(screen.width())
                           .arg(screen.height())
                           .toUtf8()) < 0)
            qFatal("Cannot write the offscreen screen's settings to %s", qPrintable(config));
        // The file has to stay until the platform plugin reads it, which it does, as configDir()
        // lasts for the whole run.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    // Qt looks for the user's settings under this folder, so tests neither read nor change the
    // real ones.
    qputenv("XDG_CONFIG_HOME", configDir().path().toLocal8Bit());
    // Tests read Tavorin in English, whatever the machine's language; a test of another language
    // chooses it.
    qputenv("LANGUAGE", "en");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = configDir().path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        // The runtime folder must be open to its owner alone; Qt warns about one with wider
        // permissions.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    prepareGraphics();
}

void speedUpAnimations()
{
    // Slow mode divides the elapsed time by the factor, so a factor below 1 speeds animations up:
    // at 0.02 they run 50 times as fast, and one of 250 ms ends after about 5 ms.
    QUnifiedTimer::instance()->setSlowModeEnabled(true);
    QUnifiedTimer::instance()->setSlowdownFactor(0.02);
}

namespace {

// Animations.realSpeed: whether animations run at their real pace rather than sped up.
class AnimationSpeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool realSpeed READ realSpeed WRITE setRealSpeed NOTIFY realSpeedChanged)

public:
    bool realSpeed() const { return m_real; }
    // Turning slow mode off gives the real pace. The factor set by speedUpAnimations() stays, so
    // turning it on again brings back the same speed.
    void setRealSpeed(bool real)
    {
        if (real == m_real)
            return;
        m_real = real;
        QUnifiedTimer::instance()->setSlowModeEnabled(!real);
        emit realSpeedChanged();
    }

signals:
    void realSpeedChanged();

private:
    // Matches the state prepareScreenTests() leaves, where animations are sped up before QML can
    // read this.
    bool m_real = false;
};

} // namespace

void prepareScreenTests()
{
    speedUpAnimations();
    // Static because QML gets a pointer to this object and does not keep it alive. It has to be
    // registered before a test file imports TavorinTesting.
    static AnimationSpeed speed;
    qmlRegisterSingletonInstance("TavorinTesting", 1, 0, "Animations", &speed);
}

QString configFolder()
{
    return configDir().path();
}

// Finds the ground colour as the one with the most pixels, so text or an icon on it does not
// matter as long as it covers less. The inset keeps borders and rounded corners out.
QRgb groundOf(const QImage &picture, const QRect &area, int inset)
{
    // One format without transparency, so that equal colours give equal keys.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Clipped to the picture, since pixel() must not be asked for a point outside it.
    const QRect inside = area.adjusted(inset, inset, -inset, -inset).intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    // Returned for an empty area. Its alpha is 0 while counted pixels are opaque, so it equals
    // none of them.
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return most;
}

// Searches depth first, the root included, and returns the first match, or null. It follows the
// visual children, so it also reaches items whose QObject parent lies elsewhere, as with
// delegates.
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

QAccessibleInterface *findNode(QAccessibleInterface *node, QAccessible::Role role,
                               const QString &name)
{
    if (!node)
        return nullptr;
    // An invisible node is passed over, but its children are still searched. The name has to match
    // exactly.
    if (!node->state().invisible && node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findNode(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

namespace {

// Whether an item under this one (itself included) is still loading, as an asynchronous Loader
// while its component is read, before it starts to build, or an Image: its status says Loading.
bool anyLoading(const QQuickItem *item)
{
    const QMetaObject *type = item->metaObject();
    // Works for whichever type has an enum named Status, without naming the type. If that enum has
    // no Loading key, keyToValue() gives -1, which a missing property, read as 0, does not match.
    if (const int status = type->indexOfEnumerator("Status"); status >= 0) {
        if (item->property("status").toInt() == type->enumerator(status).keyToValue("Loading"))
            return true;
    }
    // Kept in a variable because each call of childItems() returns a new list, and both iterators
    // must come from the same one.
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), anyLoading);
}

} // namespace

// A snapshot: no transition, running animation, component being built or item still loading at
// this moment. waitUntilStill() is the one to call for a lasting rest.
bool isStill(const QQuickItem *navigator)
{
    // Qt Quick runs its animations and Timers as jobs of this thread's animation timer; a job
    // started just now is only counted once the call that starts it, already posted, has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (navigator->property("busy").toBool() || QUnifiedTimer::instance()->runningAnimationCount())
        return false;
    const QQmlEngine *engine = qmlEngine(navigator);
    const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    if (incubation && incubation->incubatingObjectCount() > 0)
        return false;
    // Searches the whole window, as something beside the navigator may be loading too. A navigator
    // outside a window is searched by itself.
    const QQuickWindow *window = navigator->window();
    return !anyLoading(window ? window->contentItem() : navigator);
}

bool waitUntilStill(const QQuickItem *navigator)
{
    QQuickWindow *window = navigator->window();
    // One limit of five seconds for the whole call: each wait below gets what the earlier ones
    // left. The navigator must be in a window here.
    const QDeadlineTimer deadline(5000);
    while (QTest::qWaitFor([navigator] { return isStill(navigator); },
                           int(deadline.remainingTime()))) {
        // The spy is set up before the frame is requested, so the signal cannot be missed.
        // update() is needed because a window at rest draws no frame by itself.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        if (!drawn.wait(int(deadline.remainingTime())))
            return false;
        // The renderer asks for one more frame after a frame that ran animations, even if they
        // have all ended by then; the frame is not drawn yet, so the window is not at rest.
        if (isStill(navigator) && !QWindowPrivate::get(window)->updateRequestPending)
            return true;
    }
    return false;
}

// Each failure gives a warning and an empty result, which callers test before use. The window
// belongs to the engine, so both pointers end with it.
MainWindow openMainWindow(QQmlApplicationEngine &engine, QSize size, Showing showing)
{
    if (!tavorin::loadMainWindow(engine) || engine.rootObjects().isEmpty()) {
        qWarning("The main window did not load");
        return {};
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        qWarning("The main window's root is no window");
        return {};
    }
    if (size.isValid()) {
        // The window's own minimum would otherwise keep it from getting smaller than that.
        window->setMinimumSize({1, 1});
        window->resize(size);
    }
    // Active waits for the keyboard focus as well, which key presses need; otherwise it is enough
    // that the window is on screen.
    if (showing == Showing::Active) {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window)) {
            qWarning("The main window did not become active");
            return {};
        }
    } else if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("The main window was not shown");
        return {};
    }
    auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
    if (!navigator) {
        qWarning("The main window has no navigator");
        return {};
    }
    return {window, navigator};
}

bool startOver(QQuickItem *navigator, const QString &route)
{
    // Becomes null when the old screen is destroyed, which the wait at the end relies on.
    const QPointer<QObject> before = navigator->property("currentItem").value<QObject *>();
    const QMetaObject *stack = navigator->metaObject();
    // The number behind Immediate is looked up by name in the navigator's own type. With it the
    // screens change without a transition.
    const int immediate =
        stack->enumerator(stack->indexOfEnumerator("Operation")).keyToValue("Immediate");
    // Home goes in first even for another route, so the stack is as deep as if the user had come
    // from there.
    QString script = QStringLiteral("clear(); push(routes.screenUrl('home'), {routeName: 'home'}, "
                                    "%1)")
                         .arg(immediate);
    if (route != QLatin1String("home"))
        script += QStringLiteral("; push(routes.screenUrl('%1'), {routeName: '%1'}, %2)")
                      .arg(route)
                      .arg(immediate);
    QQmlExpression expression(qmlContext(navigator), navigator, script);
    expression.evaluate();
    if (expression.hasError()) {
        qWarning("%s", qPrintable(expression.error().toString()));
        return false;
    }
    const auto *screen = navigator->property("currentItem").value<QQuickItem *>();
    // True only once the old screen is gone and the new one carries the wanted route name, so no
    // state of the earlier test can reach the next.
    return QTest::qWaitFor([&] { return before.isNull(); }) && screen &&
           screen->property("routeName").toString() == route;
}

// An error is a warning and not a failure: the caller then gets an invalid value.
QVariant evaluate(QObject *scope, const QString &expression)
{
    QQmlExpression e(qmlContext(scope), scope, expression);
    const QVariant value = e.evaluate();
    if (e.hasError())
        qWarning("%s", qPrintable(e.error().toString()));
    return value;
}

// Goes to the route as a user would, with transitions, and gives null if a wait runs out or the
// push fails. The stack is first taken back to its bottom screen, so earlier screens do not pile
// up.
QQuickItem *openScreen(QQuickItem *navigator, const QString &route)
{
    const auto settled = [navigator] {
        return QTest::qWaitFor([navigator] { return !navigator->property("busy").toBool(); });
    };
    QQmlExpression(qmlContext(navigator), navigator, QStringLiteral("pop(null)")).evaluate();
    // The push has to wait until the pop's transition is over, so that it starts from a navigator
    // at rest.
    if (!settled())
        return nullptr;
    QQmlExpression push(qmlContext(navigator), navigator,
                        QStringLiteral("pushNamed(\"%1\")").arg(route));
    push.evaluate();
    if (push.hasError() || !settled())
        return nullptr;
    return navigator->property("currentItem").value<QQuickItem *>();
}

} // namespace tavorin::test

#include "testenvironment.moc"
