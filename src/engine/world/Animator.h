#pragma once

#include <vector>

#include "engine/assets/RigData.h"

namespace Tessal {

/// How a rig's bones and slots differ from their rest.
struct RigPose {
    struct Bone {
        float rotation = 0;
        Vec2 move;
        Vec2 scale{1, 1};
    };

    std::vector<Bone> bones;
    std::vector<float> slotAlphas;
};

/// Keeps the time of a figure's animation, and works out a pose only when it is asked for one.
class Animator {
public:
    static constexpr float CrossFadeSeconds = 0.12f;

    /// `animation` belongs to `rig`, which must outlast its playing.
    void Play(const RigData& rig, const RigData::Animation& animation, bool loop);
    /// Whether that brought it to its end, or to the end of a loop.
    bool Advance(float seconds);
    bool IsMoving() const;
    /// Playing a loop, and not fading into it.
    bool IsLooping() const { return current && looping && fadeLeft <= 0; }
    /// The length of the one playing; 0 for none.
    float Seconds() const { return current ? current->duration : 0; }
    void Sample(const RigData& rig, RigPose& pose) const;

private:
    const RigData::Animation* current = nullptr;
    bool looping = false;
    float time = 0;
    RigPose fadingPose;
    float fadeLeft = 0;
};

}  // namespace Tessal
