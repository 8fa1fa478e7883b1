/*
 * Starts Qt once per process, opens the game's services and drives the game frame by frame. Run
 * calls Step from a timer, but Step and Draw can also be called directly. Step moves input, queued
 * work, scripts, tweens and routines forward in a fixed order; drawing is separate, and the
 * window's signals report its phases. Most services are static and outlive no Engine cleanly by
 * themselves, so the constructor opens or resets them and the destructor empties them in a set
 * order.
 */
#include "engine/Engine.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTimer>
#include <csignal>

#include "base/Files.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/Notifications.h"
#include "engine/device/Preferences.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Script.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameTrace.h"
#include "engine/time/Time.h"
#include "engine/widgets/DragItems.h"
#include "engine/widgets/InputArea.h"
#include "engine/world/WorldItem.h"

namespace Tessal {
namespace {

// A signal handler may do little more than set a flag of this type; Run looks at it after every
// frame.
volatile std::sig_atomic_t stopSignalled = 0;

// Messages about QStandardPaths count as chatter even when Qt sends them as warnings.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isChatter = type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths");
    Log::Write(isChatter              ? Log::Level::Info
               : type == QtWarningMsg ? Log::Level::Warning
                                      : Log::Level::Error,
               (isChatter ? "" : "Qt: ") + message.toStdString());
}

void RegisterItems() {
    qmlRegisterUncreatableType<ObjectState>("Tessal", 1, 0, "Scene", "Scene only attaches properties");
    RegisterItem<Script>("Script");
    RegisterItem<PointerTarget>("Blocker");
    RegisterItem<TapArea>("TapArea");
    RegisterItem<InputArea>("InputArea");
    RegisterItem<DragItem>("DragArea");
    RegisterItem<ScrollItem>("ScrollView");
    RegisterItem<WorldItem>("World");
    RegisterItem<CameraItem>("Camera");
    RegisterItem<CanvasItem>("Canvas2D");
    RegisterDrawnItems();
}

/// The name that OpenGL gives its renderer here; empty where there is none.
std::string OpenGlRenderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return {};
    // The name is copied while the context is still current.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    context.doneCurrent();
    return renderer;
}

/// Where OpenGL is drawn by the processor, Qt's own software renderer draws the same screens for a tenth of the work.
void ChooseRenderer(std::string setting) {
    // The variable replaces only "auto", so an explicit setting wins over it. Its value passes
    // through the same checks below as a setting would.
    if (const QByteArray chosen = qgetenv("TESSAL_RENDERER"); setting == "auto" && !chosen.isEmpty()) {
        setting = chosen.toStdString();
    }
    // Qt obeys this variable by itself, so it is left to decide and OpenGL is not tried out.
    if (const QByteArray backend = qgetenv("QT_QUICK_BACKEND"); !backend.isEmpty()) {
        Log::Info("Renderer: {}, as QT_QUICK_BACKEND says", backend.toStdString());
        return;
    }
    if (setting == "software") {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info("Renderer: software, as the settings say");
        return;
    }
    if (setting != "gpu" && setting != "auto") {
        Log::Warning("Renderer: \"{}\" is not one of auto, gpu and software; choosing as auto does", setting);
        setting = "auto";
    }
    // Needs the QGuiApplication to exist, and must come before the first window, after which the
    // graphics API can no longer be changed.
    const std::string renderer = OpenGlRenderer();
    if (setting == "gpu") {
        if (renderer.empty() && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
            // Asked for, but Qt would stop at the first window: a game drawn in software beats none.
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            Log::Warning("Renderer: software, since OpenGL could not be started here, though the settings ask for it");
        } else {
            Log::Info("Renderer: Qt's default, as the settings say");
        }
        return;
    }
    if (renderer.empty() && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
        // Qt would draw in OpenGL, and stop at the first window.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info("Renderer: software, since OpenGL could not be started here");
    } else if (renderer.empty()) {
        Log::Info("Renderer: Qt's default, since OpenGL gave no renderer's name");
    } else if (IsSoftwareRasteriser(renderer)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info("Renderer: software, since OpenGL here is drawn by the processor ({})", renderer);
    } else {
        Log::Info("Renderer: OpenGL, on {}", renderer);
    }
}

/// Qt can be started only once in a process, so it stays for any later Engine.
void StartQt(bool headless, const std::string& renderer) {
    // A later Engine returns here, so its headless and renderer options do not change the platform
    // or the renderer that the first one chose.
    if (QCoreApplication::instance()) return;
    if (headless) {
        // Qt reads the platform while the application object is constructed, so the variables must
        // be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
               !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        throw std::runtime_error("There is no display to open a window on");
    }
    // Drawing stays on the main thread, with the items that it reads.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);

    // QGuiApplication keeps references to the count and the arguments for as long as it lives,
    // hence the statics.
    static int argumentCount = 1;
    static char programName[] = "tessal-saga";
    static char* arguments[] = {programName, nullptr};
    new QGuiApplication(argumentCount, arguments);
    if (!headless) ChooseRenderer(renderer);
    RegisterItems();
}

QIcon LoadIcon(const std::string& picture) {
    QPixmap pixmap(256, 256);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(ToQt(Files::InProject("assets/art/" + picture + ".svg"))).render(&painter);
    // The painter has to let go of the pixmap before it is copied into the icon.
    painter.end();
    return pixmap;
}

NotificationPresenter DesktopPresenter(const std::string& appName) {
    return {.show = [appName](const Notification& notification, const NotificationChannel&) {
        // The process is detached and not waited for, so a missing notify-send goes unnoticed. The
        // "--" ends the options, so that a title beginning with a dash is still taken as text.
        QProcess::startDetached("notify-send",
                                {"--app-name", ToQt(appName), "--", ToQt(notification.title), ToQt(notification.text)});
    }};
}

/// Puts the templates' decorative animations on the frame clock.
class FrameAnimationDriver : public QAnimationDriver {
public:
    // Milliseconds since start: 1.5 s after it, this gives 1500.
    qint64 elapsed() const override { return qRound64((Time::RealNow() - startedAt) * 1000); }

private:
    void start() override {
        // Set before the base class starts, so that the animations count from zero rather than
        // from an earlier run.
        startedAt = Time::RealNow();
        QAnimationDriver::start();
    }

    double startedAt = 0;
};

/// For Scripts that came about outside Instantiate, as those in a Repeater can.
void AttachLateScripts() {
    for (const auto& item : Assembly::AttachPending()) {
        if (item) Lifecycle::Refresh(*item);
    }
}

}  // namespace

// Matches anywhere in the name and in either case, so "llvmpipe (LLVM, 256 bits)" is found. An
// empty name does not match, which is why ChooseRenderer deals with that first.
bool IsSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), and the processor's stand-in under Direct3D.
    static const QRegularExpression software(R"(llvmpipe|softpipe|swrast|software rasteri[sz]er|basic render driver)",
                                             QRegularExpression::CaseInsensitiveOption);
    return software.match(QString::fromStdString(std::string(glRenderer))).hasMatch();
}

struct Engine::Impl {
    // The link is copied before the options are moved into the stage. That holds because link is
    // declared before stage, and members are initialised in the order of declaration.
    explicit Impl(EngineOptions options) : link(options.link), stage(std::move(options)) {}

    std::string link;
    FrameAnimationDriver animations;
    Stage stage;
    int drawCount = 0;
    bool paused = false;
    bool hasQuit = false;
};

Engine::Engine(EngineOptions options) {
    StartQt(options.headless, options.renderer);
    // The scale is static, so an earlier Engine in this process may have left another value.
    Time::SetScale(1);
    Preferences::Open(options.dataFolder);
    Notifications::Open(options.dataFolder,
                        options.headless ? NotificationPresenter{} : DesktopPresenter(options.title));
    Audio::Open(options.headless ? Audio::Mode::Silent : Audio::Mode::Device);

    impl = std::make_unique<Impl>(options);
    impl->animations.install();
    Stage& stage = impl->stage;
    QObject::connect(&stage, &QQuickWindow::afterRendering, [this] { ++impl->drawCount; });
    using FrameTrace::Phase;
    using FrameTrace::Reached;
    // Slots run in the order in which they were connected, so the phase is marked first and the
    // time that Rest::Look takes below counts as part of it.
    QObject::connect(&stage, &QQuickWindow::beforeSynchronizing, [] { Reached(Phase::Sync); });
    // A cover that went after the frame looked for covers, by an update, a routine or a tween, is gone from this
    // drawing too, and what it hid is back in it.
    QObject::connect(&stage, &QQuickWindow::beforeSynchronizing, [&stage] { Rest::Look(stage.Root()); });
    QObject::connect(&stage, &QQuickWindow::afterSynchronizing, [] { Rest::Prune(); });
    QObject::connect(&stage, &QQuickWindow::beforeRendering, [] { Reached(Phase::Render); });
    QObject::connect(&stage, &QQuickWindow::afterRendering, [] { Reached(Phase::Flush); });
    QObject::connect(&stage, &QQuickWindow::frameSwapped, [] { Reached(Phase::Done); });
    if (!options.headless && !options.icon.empty()) stage.setIcon(LoadIcon(options.icon));
    stage.show();
    stage.requestActivate();
    // Handles the events of showing the window now, since a headless engine may be stepped without
    // an event loop.
    if (options.headless) QCoreApplication::processEvents();
}

// The order matters. Quitting is announced while the scenes still exist, the scenes go before the
// routines and tweens are stopped, and the workers are waited for before the queue is cleared, so
// that nothing they post late is left in it.
Engine::~Engine() {
    Quit();
    Pointer::Cancel();
    Pointer::Dispatch();
    Scenes::Root().DestroyChildren();
    Scenes::Persistent().DestroyChildren();
    Lifecycle::FreeDestroyed();
    Rest::Clear();
    RoutineHandle::StopAll();
    Tween::KillAll();
    MainQueue::WaitForWorkers();
    MainQueue::Clear();
    // The slot counts through impl, which is already null while reset destroys the stage, so a
    // drawing at that point must not reach it.
    impl->stage.disconnect(&impl->stage, &QQuickWindow::afterRendering, nullptr, nullptr);
    impl.reset();
    Audio::Close();
    Notifications::Close();
}

void Engine::Run() {
    Stage& stage = impl->stage;
    QTimer frameTimer;
    // The timer is the context of these connections. They end with it when Run returns, so no slot
    // outlives the local variables that it refers to.
    QObject::connect(&stage, &QWindow::activeChanged, &frameTimer, [&] { Lifecycle::AnnounceFocus(stage.isActive()); });
    QObject::connect(&stage, &QWindow::windowStateChanged, &frameTimer,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopSignalled = 1; });

    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = 0;
    QObject::connect(&frameTimer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // exchange stores the new time and returns the old one: from 33 ms to 50 ms the step is
        // 0.017 s.
        Step(static_cast<double>(now - std::exchange(lastFrame, now)) * 1e-9);
        if (stopSignalled || impl->hasQuit) QCoreApplication::exit();
        // Whole milliseconds, so 60 frames a second give 16. It is set only when it differs,
        // because setting it restarts a running timer; the first timeout replaces the initial 0.
        if (const int interval = 1000 / Time::TargetFrameRate(); interval != frameTimer.interval()) {
            frameTimer.setInterval(interval);
        }
    });
    frameTimer.setTimerType(Qt::PreciseTimer);
    frameTimer.start(0);
    QGuiApplication::exec();
    // Covers the ways out that did not go through Quit, such as a signal or a closed window; after
    // an earlier Quit it does nothing.
    Quit();
}

void Engine::Step(double elapsedSeconds) {
    // The heap is measured only while tracing is on.
    if (FrameTrace::IsOn()) FrameTrace::BeginFrame(ScriptHeapBytes());
    Time::BeginFrame(elapsedSeconds);
    Pointer::Dispatch();
    MainQueue::Pump(elapsedSeconds);
    impl->stage.OpenRequestedScene();
    Log::Guarded(AttachLateScripts);
    Lifecycle::RunStarts();
    // The link waits for a scene to be active, so that there is something to receive it. It is
    // emptied as it is raised and therefore raised only once.
    if (!impl->link.empty() && !Scenes::ActiveName().empty()) {
        Log::Guarded([this] { Device::OnDeepLink.Raise(std::exchange(impl->link, {})); });
    }

    // Looks for covers before the updates run; the constructor's slot looks again just before
    // drawing, because the steps below may change them.
    Rest::Look(impl->stage.Root());
    Lifecycle::RunUpdates();
    Ticker::TickAll();
    Tween::StepAll();
    RoutineHandle::StepAll(RoutineHandle::Stage::Update);
    // What this frame made is started before it is first drawn.
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    // Pending events and animations come before the layout is forced, so that routines waiting for
    // the end of the frame see positions that are up to date.
    QCoreApplication::sendPostedEvents();
    if (impl->animations.isRunning()) impl->animations.advance();
    Scenes::ForceLayout();
    RoutineHandle::StepAll(RoutineHandle::Stage::EndOfFrame);
    Lifecycle::FreeDestroyed();
    // The plain call above leaves objects marked with deleteLater for the event loop. Naming the
    // type deletes them now, even when Step is called without a loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Audio::Advance(static_cast<float>(elapsedSeconds));
    Log::Guarded(Notifications::Update);
}

void Engine::SetPaused(bool paused) {
    // Run calls this for every change of the window's state, so going from normal to maximised
    // ends here without announcing anything.
    if (std::exchange(impl->paused, paused) == paused) return;
    Pointer::Cancel();
    // A real window tells of its focus by itself.
    if (impl->stage.Options().headless) Lifecycle::AnnounceFocus(!paused);
    Lifecycle::AnnouncePause(paused);
}

void Engine::Quit() {
    // The flag is set before the announcement, so a listener that calls Quit again causes no
    // second one. The event loop is not ended here; Run does that after the current Step.
    if (!std::exchange(impl->hasQuit, true)) Lifecycle::AnnounceQuit();
}

bool Engine::HasQuit() const {
    return impl->hasQuit;
}

void Engine::SaveScreenshot(const std::string& path) {
    if (!impl->stage.grabWindow().save(ToQt(path), "PNG")) throw std::runtime_error("Could not write " + path);
}

void Engine::Draw() {
    // Marks the first phase of a drawing; the later ones are marked by the window's signals
    // connected in the constructor.
    FrameTrace::Reached(FrameTrace::Phase::Polish);
    impl->stage.DrawIfChanged();
}

int Engine::DrawCount() const {
    return impl->drawCount;
}

double Engine::RepaintedShare() {
    return QtInternals::RepaintedShare(impl->stage);
}

FrameTrace::Frame Engine::TraceOfFrame() {
    // This second heap measurement goes with the one that Step passes to BeginFrame.
    FrameTrace::Frame frame = FrameTrace::Take(ScriptHeapBytes());
    frame.layers = QtInternals::PaintedLayers(impl->stage);
    return frame;
}

double Engine::ScriptHeapBytes() {
    return QtInternals::ScriptHeapBytes(impl->stage.GetTemplates().Qml());
}

}  // namespace Tessal
