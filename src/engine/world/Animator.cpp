/*
 * Keeps one animation's clock and turns it into a pose on request. Play picks the animation and
 * freezes the pose it replaces, Advance moves the clock and the fade, and Sample reads both
 * without changing them.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

namespace Tessal {
namespace {

// The keys must be sorted by time and not empty. Before the first key and after the last, the
// value holds. With keys at 0 and 2, a time of 0.5 gives 0.25 to the easing. The divisor is above
// zero, because the next key is strictly later than `time` and the last one is not.
Vec2 ValueAt(const std::vector<RigData::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigData::Key::time);
    if (next == keys.begin()) return next->value;
    const RigData::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Blend(RigPose& pose, const RigPose& other, float weight) {
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        RigPose::Bone& bone = pose.bones[i];
        // Takes the short way round: from 350 to 10 degrees the remainder is 20, not -340.
        bone.rotation += std::remainder(other.bones[i].rotation - bone.rotation, 360.f) * weight;
        bone.move = Lerp(bone.move, other.bones[i].move, weight);
        bone.scale = Lerp(bone.scale, other.bones[i].scale, weight);
    }
    for (std::size_t i = 0; i < pose.slotAlphas.size(); ++i) {
        pose.slotAlphas[i] = Lerp(pose.slotAlphas[i], other.slotAlphas[i], weight);
    }
}

}  // namespace

void Animator::Play(const RigData& rig, const RigData::Animation& animation, bool loop) {
    // One that is replaced before any time has passed was never seen, so there is nothing to fade from.
    if (current && (time > 0 || fadeLeft > 0)) {
        // Sampled before `current` changes, and into a local, since Sample itself reads
        // `fadingPose` when a fade is still under way.
        RigPose present;
        Sample(rig, present);
        fadingPose = std::move(present);
        fadeLeft = CrossFadeSeconds;
    }
    current = &animation;
    looping = loop;
    time = 0;
}

bool Animator::Advance(float seconds) {
    fadeLeft = std::max(fadeLeft - seconds, 0.f);
    // One that has ended stays at its duration, so its end is reported once.
    if (!current || time >= current->duration) return false;
    time += seconds;
    if (time < current->duration) return false;
    // A loop keeps the overshoot: at 0.9 of 1 second, a step of 0.3 leads to 0.2.
    time = looping ? std::fmod(time, current->duration) : current->duration;
    return true;
}

bool Animator::IsMoving() const {
    return fadeLeft > 0 || (current && time < current->duration);
}

void Animator::Sample(const RigData& rig, RigPose& pose) const {
    pose.bones.assign(rig.bones.size(), {});
    pose.slotAlphas.assign(rig.slots.size(), 1);
    if (!current) return;

    using Kind = RigData::Track::Kind;
    for (const RigData::Track& track : current->tracks) {
        const Vec2 value = ValueAt(track.keys, time);
        switch (track.kind) {
            case Kind::Rotate: pose.bones[track.target].rotation = value.x; break;
            case Kind::Move: pose.bones[track.target].move = value; break;
            case Kind::Scale: pose.bones[track.target].scale = value; break;
            case Kind::Alpha: pose.slotAlphas[track.target] = value.x; break;
        }
    }
    if (fadeLeft > 0) Blend(pose, fadingPose, fadeLeft / CrossFadeSeconds);
}

}  // namespace Tessal
