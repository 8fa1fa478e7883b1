#include "engine/world/SkeletonItem.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Rest.h"
#include "engine/time/Time.h"
#include "engine/world/FigureNode.h"

namespace Tessal {
namespace {

/// Idles last two to four seconds; walks and runs under one.
constexpr float SlowLoopSeconds = 1.5f;

/// Parts turn, so they are always filtered. A few more pixels than the screen has keep them sharp.
constexpr qreal Oversampling = 1.25;

}  // namespace

SkeletonItem::SkeletonItem(QQuickItem* parent) : DrawnItem(parent) {
    const auto note = [this](void (SkeletonItem::*signal)(), bool Changes::* flag) {
        connect(this, signal, this, [this, flag] {
            changed.*flag = true;
            polish();
        });
    };
    note(&SkeletonItem::rigChanged, &Changes::rig);
    note(&SkeletonItem::skinChanged, &Changes::skin);
    note(&SkeletonItem::animationChanged, &Changes::animation);
    connect(this, &SkeletonItem::colorChanged, this, &SkeletonItem::update);
}

void SkeletonItem::componentComplete() {
    DrawnItem::componentComplete();
    ApplyProperties();
}

void SkeletonItem::ApplyProperties() {
    const Changes changes = std::exchange(changed, {});
    Log::Guarded([&] {
        if (changes.rig) {
            ChangeFigure() = {};
            figure = Figure(Rig(rig.toStdString()));
        }
        if (!figure.GetRig()) return;
        if (changes.rig || changes.skin) SetSkin(skin.isEmpty() ? "default" : skin.toStdString());
        if ((changes.rig || changes.animation) && !animation.isEmpty()) Play(animation.toStdString(), true, {});
    });
}

Figure& SkeletonItem::GetFigure() {
    if (changed.rig || changed.skin || changed.animation) ApplyProperties();
    return figure;
}

Figure& SkeletonItem::ChangeFigure() {
    update();
    return GetFigure();
}

void SkeletonItem::SetRig(const Rig& newRig) {
    changed = {};
    rig = ToQt(newRig.Name());
    skin.clear();
    animation.clear();
    ChangeFigure() = Figure(newRig);
}

void SkeletonItem::SetSkin(std::string_view name) {
    const RigData& data = GetFigure().GetRig().Data();
    if (data.FindSkin(name) == RigData::None) {
        throw std::invalid_argument(fmt::format("The rig {} has no skin \"{}\"", data.name, name));
    }
    ChangeFigure().SetSkins({std::string(name)});
}

void SkeletonItem::Play(std::string_view name, bool loop, Callback onComplete) {
    const RigData& data = GetFigure().GetRig().Data();
    ChangeFigure().animator.Play(data, data.GetAnimation(name), loop);
    animation = ToQt(name);
    completion = std::move(onComplete);
    SetTicking(true);
}

void SkeletonItem::Tick() {
    if (!figure.animator.IsMoving()) return SetTicking(false);
    if (!isVisible() || Time::Delta() == 0) return;
    const bool looping = figure.animator.IsLooping();
    // Under a cover it holds where it is, as a hidden figure does, and its callback waits with it.
    const bool resting = Rest::Holds(*this);
    if (resting && !underCover) return;
    // A slow loop (an idle) changes little from one frame to the next, and is drawn at half the frame rate: what stands
    // still but for its idle costs half as much to show. It still moves on every frame, so its timing holds. A quick
    // one (a walk, a run) is drawn on every frame, or its steps would jerk.
    const bool skipped = looping && figure.animator.Seconds() >= SlowLoopSeconds && Time::FrameCount() % 2 != 0;
    if (IsInSight() && !skipped && !resting) update();
    // It is called through a copy, since it often plays the next animation.
    if (figure.animator.Advance(Time::Delta())) Callback{completion}();
}

QRectF SkeletonItem::DrawnArea() {
    const QRectF rest = figure.RestBounds();
    const qreal reach = std::max(rest.width(), rest.height());
    return rest.adjusted(-reach, -reach, reach, reach);
}

QSGNode* SkeletonItem::Draw(QSGNode* node) {
    auto* figureNode = node ? static_cast<FigureNode*>(node) : new FigureNode;
    const qreal density = std::max(Density().width(), Density().height()) * Oversampling;
    figureNode->Show(*window(), figure, density, FromQt(color) * AmbientLightAt(*this));
    return figureNode;
}

}  // namespace Tessal
