/*
 * Keeps the item tree fitted to the window, swaps scenes and filters the window's events. FitRoot
 * gives the root and both layers their size, and FromScreen and ToScreen flip y against the height
 * it sets, so they hold only for the latest fit. RequestScene only notes a name;
 * OpenRequestedScene later empties the scene layer, fills it again and settles the promise, while
 * the persistent layer stays. Events pass through event(), which refits on a resize, holds back
 * needless drawing and gives pointer events to TakePointerEvent before Qt Quick can have them.
 */
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/device/Device.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Scenes.h"

namespace Tessal {
namespace {

/// A window of a more extreme shape gets bars at its sides.
constexpr QSizeF LargestScreen{1440, 2520};
constexpr QSize HeadlessSize{540, 960};
constexpr QSize SmallestWindow{270, 480};
constexpr QColor BarColor{0x1d, 0x16, 0x12};
constexpr double ShareOfDisplay = 0.9;
/// Design units for each eighth of a degree.
constexpr float WheelStep = 1.5f;

Stage* current = nullptr;

// Both given sizes must be positive to count. Otherwise a window takes the headless shape, as
// large as the share of the display allows: with 1920x1080 available the limit is 1728x972, and
// 9:16 fits in it as 546x972.
QSize StartingSize(const EngineOptions& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    if (options.headless) return HeadlessSize;
    return HeadlessSize.scaled(QGuiApplication::primaryScreen()->availableSize() * ShareOfDisplay, Qt::KeepAspectRatio);
}

}  // namespace

Stage::Stage(EngineOptions startOptions)
    : options(std::move(startOptions)),
      templates(options),
      root(new QQuickItem(contentItem())),
      sceneLayer(new QQuickItem(root)),
      persistentLayer(new QQuickItem(root)) {
    current = this;
    root->setTransformOrigin(QQuickItem::TopLeft);
    setTitle(ToQt(options.title));
    setColor(BarColor);
    if (!options.headless) setMinimumSize(SmallestWindow);
    resize(StartingSize(options));
    // Called directly, so the tree has its size before any resize event arrives.
    FitRoot();
}

Stage::~Stage() {
    sceneRequest.reset();
    // Both layers are destroyed and freed while the root, the templates and `current` still stand,
    // so code that runs on destruction can still call Get(). The root goes before the members, and
    // so before the QML engine.
    ObjectOf(sceneLayer).Destroy();
    ObjectOf(persistentLayer).Destroy();
    Lifecycle::FreeDestroyed();
    delete root;
    current = nullptr;
}

Stage& Stage::Get() {
    if (!current) throw std::logic_error("The scene needs an Engine");
    return *current;
}

// The smaller ratio is the scale, so the whole design size fits and the other direction gets the
// spare room, up to LargestScreen. At a scale of 0.5, a 1000x1000 window is 2000x2000 units, cut
// to 1440x2000, which leaves bars of (1000 - 720) / 2 = 140 pixels at the left and right.
// Whole-pixel positions keep the tree on the pixel grid, and clipping is on only when there are
// bars to keep clear.
void Stage::FitRoot() {
    const QSizeF window = size();
    const double scale = std::min(window.width() / Screen::DesignSize.x, window.height() / Screen::DesignSize.y);
    // A window without width or height would lead to a division by zero below, so the previous fit
    // stays.
    if (scale <= 0) return;
    const QSizeF screen = (window / scale).boundedTo(LargestScreen);
    const QSizeF bars = (window - screen * scale) / 2;
    root->setScale(scale);
    root->setPosition({std::round(bars.width()), std::round(bars.height())});
    root->setClip(!root->position().isNull());
    for (QQuickItem* item : {root, sceneLayer, persistentLayer}) item->setSize(screen);
}

// Screen points have y up from the bottom edge: under a root 2000 units high, y 300 becomes 1700.
// ToScreen is the inverse.
QPointF Stage::FromScreen(Vec2 screenPoint) const {
    return {screenPoint.x, root->height() - screenPoint.y};
}

Vec2 Stage::ToScreen(QPointF rootPoint) const {
    return {static_cast<float>(rootPoint.x()), static_cast<float>(root->height() - rootPoint.y())};
}

Task<> Stage::RequestScene(std::string name) {
    sceneRequest = SceneRequest{std::move(name), {}};
    return sceneRequest->opened.GetTask();
}

void Stage::OpenRequestedScene() {
    // The request is taken out before any work, so one made while this scene is being built waits
    // for the next call instead of being lost.
    const auto request = std::exchange(sceneRequest, std::nullopt);
    if (!request) return;
    // The old scene is gone before the new one is made. If that fails, the layer does not get the
    // old scene back, and the error goes to whoever awaits the request.
    ObjectOf(sceneLayer).DestroyChildren();
    Lifecycle::FreeDestroyed();
    sceneName = request->name;
    try {
        Instantiate("scenes/" + sceneName, ObjectOf(sceneLayer));
        request->opened.Resolve();
    } catch (...) {
        request->opened.Fail(std::current_exception());
    }
}

QQuickItem* Stage::FocusedEditor() const {
    QQuickItem* item = activeFocusItem();
    return item && item->isVisible() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

void Stage::DropFocusOutside(const QQuickItem* item) {
    QQuickItem* focused = activeFocusItem();
    if (!focused || focused == contentItem() || (item && item->isAncestorOf(focused))) return;
    // Text still being composed in an input method is committed while its editor has the focus to
    // receive it.
    QGuiApplication::inputMethod()->commit();
    focused->setFocus(false);
}

void Stage::DrawIfChanged() {
    if (!QtInternals::NeedsDrawing(*this) || Rest::ShowsNothingNew(*this)) return;
    Rest::Drawing();
    QEvent request(QEvent::UpdateRequest);
    // Goes straight to the base class, because event() swallows update requests when headless.
    QQuickWindow::event(&request);
}

bool Stage::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) FitRoot();
    if (options.headless && (type == QEvent::UpdateRequest || type == QEvent::Expose)) return true;
    if (type == QEvent::UpdateRequest) {
        // What changed under a cover waits there for the next drawing.
        if (Rest::ShowsNothingNew(*this)) return true;
        Rest::Drawing();
    }
    return TakePointerEvent(*event) || QQuickWindow::event(event);
}

// Follows one finger at a time, whose id is in `fingerId`, or -1 for none. If finger 3 is down and
// finger 5 lands, 5 is ignored until 3 lifts. Pointer events are all accepted here, even when they
// lead to no call.
bool Stage::TakePointerEvent(QEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        fingerId = -1;
        Pointer::Cancel();
        return true;
    }
    if (!event.isPointerEvent()) return false;

    const auto& pointer = static_cast<QPointerEvent&>(event);
    const bool isTouch = !event.isSinglePointEvent();
    const bool isLeft = isTouch || static_cast<QSinglePointEvent&>(event).button() == Qt::LeftButton;
    for (const QEventPoint& point : pointer.points()) {
        const Vec2 position = ToScreen(root->mapFromScene(point.position()));
        if (isTouch && fingerId < 0 && point.state() == QEventPoint::Pressed) fingerId = point.id();
        if (isTouch && point.id() != fingerId) continue;

        if (event.type() == QEvent::Wheel) {
            const QPoint turn = static_cast<QWheelEvent&>(event).angleDelta();
            // A usual wheel notch of 15 degrees reports 120, which gives 180 design units with the
            // sign turned. Sideways turning counts only when there is no vertical turn.
            Pointer::Wheel(position, -WheelStep * static_cast<float>(turn.y() != 0 ? turn.y() : turn.x()));
        } else if (point.state() == QEventPoint::Pressed && isLeft && event.type() != QEvent::MouseButtonDblClick) {
            Pointer::Press(position);
        } else if (point.state() == QEventPoint::Released && isLeft) {
            fingerId = -1;
            Pointer::Release(position);
        } else {
            Pointer::Move(position);
        }
    }
    event.accept();
    return true;
}

}  // namespace Tessal
