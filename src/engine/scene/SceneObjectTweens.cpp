/*
 * Makes a SceneObject's tweens in two ways. Plain ones read a value through its getter and write
 * it back through its setter, so two on the same value overwrite each other. Punches and shakes go
 * through a Jolt, which adds its share to the pose and later subtracts it, so they stack. Both
 * kinds carry the object's AsTarget(), which is what KillTweens goes by.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/ObjectState.h"

namespace Tessal {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

template <class T>
Tween TweenOf(const SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T) const, T end,
              float duration) {
    return Tween::To(
        object.AsTarget(), [=] { return (object.*get)(); }, [=](T value) { (object.*set)(value); }, end, duration);
}

/// Of one axis, leaving the other to whatever else changes it.
Tween TweenOfAxis(const SceneObject& object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2) const,
                  float Vec2::* axis, float end, float duration) {
    // Reads the vector afresh at each step. One captured at the start would undo what a tween of
    // the other axis has written since.
    const auto setAxis = [=](float value) {
        Vec2 vector = (object.*get)();
        vector.*axis = value;
        (object.*set)(vector);
    };
    return Tween::To(object.AsTarget(), [=] { return (object.*get)().*axis; }, setAxis, end, duration);
}

/// One punch's or shake's share of an object's pose. It takes the share back when it ends, however that comes about.
class Jolt {
public:
    explicit Jolt(SceneObject object) : object(std::move(object)) {}
    // A copy would take the same share back a second time.
    Jolt(const Jolt&) = delete;
    // The handle reads as empty once the item is gone, and then there is no pose left to correct.
    ~Jolt() {
        if (object) Set({});
    }

    // Adds only the difference from the last share: going from 10 to 4 adds -6, whatever other
    // jolts have put in meanwhile.
    void Set(Pose::Values next) {
        const float unit = object.State().Unit();
        // The sign of y turns over, as callers' y points up: with a unit of 2, (3, 4) becomes (6,
        // -8).
        next.offset = {next.offset.x * unit, -next.offset.y * unit};
        object.State().ChangePose([&](Pose& pose) {
            pose.jolt.offset += next.offset - share.offset;
            pose.jolt.scale += next.scale - share.scale;
            pose.jolt.rotation += next.rotation - share.rotation;
        });
        // Kept as converted, so that the same amount comes off again even if the unit has changed.
        share = next;
    }

private:
    SceneObject object;
    Pose::Values share;
};

// Copies of the closure share one Jolt, which goes with the last of them. That also covers a tween
// stopped midway.
Tween RunJolt(const SceneObject& object, float duration, std::function<Pose::Values(float)> valuesAt) {
    const auto apply = [jolt = std::make_shared<Jolt>(object), valuesAt = std::move(valuesAt)](float t) {
        // Ends on exactly nothing, where the sine of a multiple of Pi would leave a rounding
        // error.
        jolt->Set(t < 1 ? valuesAt(t) : Pose::Values{});
    };
    return Tween::Run(object.AsTarget(), duration, apply).SetEase(Ease::Linear);
}

// Counts half waves. A whole number brings the punch's sine to zero at the end, and at least two
// give a swing each way: 0.5 s at 10 gives 5, and 0.1 s gives 2 in place of 1.
float Swings(float duration, int vibrato) {
    return std::max(2.f, std::round(duration * static_cast<float>(vibrato)));
}

Tween Punch(const SceneObject& object, Pose::Values push, float duration, int vibrato, float elasticity) {
    const float swings = Swings(duration, vibrato);
    // With 4 swings the first peak is at t = 1/8, where the factor is still 1. It then falls
    // evenly to 0, and is 0.71 at the second peak, t = 3/8.
    return RunJolt(object, duration, [=](float t) {
        // The first swing peaks at the full push.
        const float wave = std::sin(Pi * swings * t) * std::min(1.f, (1 - t) / (1 - 0.5f / swings));
        // Scales only the swings past the start: at 0 the object never crosses it.
        const float amount = wave < 0 ? wave * elasticity : wave;
        return Pose::Values{push.offset * amount, push.scale * amount, push.rotation * amount};
    });
}

}  // namespace

Tween SceneObject::FadeTo(float alpha, float duration) const {
    return TweenOf(*this, &SceneObject::Alpha, &SceneObject::SetAlpha, alpha, duration);
}

Tween SceneObject::MoveTo(Vec2 position, float duration) const {
    return TweenOf(*this, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween SceneObject::MoveLocalTo(Vec2 position, float duration) const {
    return TweenOf(*this, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Tween SceneObject::MoveLocalXTo(float x, float duration) const {
    return TweenOfAxis(*this, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec2::x, x, duration);
}

Tween SceneObject::MoveLocalYTo(float y, float duration) const {
    return TweenOfAxis(*this, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec2::y, y, duration);
}

Tween SceneObject::OffsetTo(Vec2 offset, float duration) const {
    return TweenOf(*this, &SceneObject::Offset, &SceneObject::SetOffset, offset, duration);
}

Tween SceneObject::ScaleTo(Vec2 scale, float duration) const {
    return TweenOf<Vec2>(*this, &SceneObject::Scale, &SceneObject::SetScale, scale, duration);
}

Tween SceneObject::ScaleXTo(float x, float duration) const {
    return TweenOfAxis(*this, &SceneObject::Scale, &SceneObject::SetScale, &Vec2::x, x, duration);
}

Tween SceneObject::ScaleYTo(float y, float duration) const {
    return TweenOfAxis(*this, &SceneObject::Scale, &SceneObject::SetScale, &Vec2::y, y, duration);
}

Tween SceneObject::RotateTo(float degrees, float duration) const {
    return TweenOf(*this, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, duration);
}

Tween SceneObject::ResizeTo(Vec2 size, float duration) const {
    return TweenOf(*this, &SceneObject::Size, &SceneObject::SetSize, size, duration);
}

Tween SceneObject::PropertyTo(std::string_view property, float value, float duration) const {
    // Copied, as the text behind the view may be gone by the time the tween runs.
    const std::string name(property);
    return Tween::To(
        AsTarget(), [*this, name] { return Number(name); }, [*this, name](float next) { Set(name, next); }, value,
        duration);
}

Tween SceneObject::PunchPosition(Vec2 punch, float duration, int vibrato, float elasticity) const {
    return Punch(*this, {.offset = punch}, duration, vibrato, elasticity);
}

Tween SceneObject::PunchScale(Vec2 punch, float duration, int vibrato, float elasticity) const {
    return Punch(*this, {.scale = punch}, duration, vibrato, elasticity);
}

Tween SceneObject::PunchRotation(float degrees, float duration, int vibrato, float elasticity) const {
    return Punch(*this, {.rotation = degrees}, duration, vibrato, elasticity);
}

Tween SceneObject::ShakePosition(Vec2 strength, float duration, int vibrato) const {
    // Two waves that never fall into step look random, and leave the game's source of chance alone.
    const float turn = Pi * Swings(duration, vibrato);
    return RunJolt(*this, duration, [=](float t) {
        const Vec2 wave{strength.x * std::sin(turn * t), strength.y * std::sin(turn * t * std::numbers::phi_v<float>)};
        // The second wave does not end at zero, so this fall to 0 is what brings the object to
        // rest.
        return Pose::Values{.offset = wave * (1 - t)};
    });
}

void SceneObject::KillTweens() const {
    if (state) Tween::KillAllOf(AsTarget());
}

}  // namespace Tessal
