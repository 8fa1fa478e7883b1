/*
 * Runs tweens from one list that owns their states, while a Tween only refers to one of them. Run
 * adds a state, the setters change it afterwards, and StepAll moves each one on and then erases
 * those that have ended. Kill and KillAllOf only mark a state as ended, so a callback can use them
 * while the list is being stepped.
 */
#include "engine/time/Tween.h"

#include "base/Log.h"
#include "engine/scene/Rest.h"
#include "engine/time/Time.h"

namespace Tessal {

struct Tween::State : Tracked {
    bool IsActive() const { return !ended && !target.Expired(); }
    /// Under a cover it holds where it is, and goes on from there when the cover goes.
    bool Resting() const { return !underCover && target && Rest::HoldsOwner(*target); }

    void Step() {
        elapsed += inRealTime ? Time::RealDelta() : Time::Delta();
        const double running = elapsed - delay + Time::Tolerance;
        if (running < 0) return;
        // A zero duration ends here, before the division below. With duration 0.5 and two loops,
        // the tween completes once it has run for 1 second.
        if (duration <= 0 || (loops != Forever && running >= double{duration} * loops)) return Complete();

        // The whole part is the lap and the rest is the progress in it: 1.1 seconds at duration
        // 0.5 give lap 2 at 0.2.
        const double laps = (elapsed - delay) / duration;
        Show(static_cast<int>(laps), static_cast<float>(laps - static_cast<int>(laps)));
    }

    void Show(int lap, float t) {
        if (!std::exchange(begun, true)) {
            if (begin) begin();
            onStart();
        }
        // The start callbacks may have killed the tween or destroyed its target, and then nothing
        // may be applied.
        if (!IsActive()) return;
        // Yoyo runs odd laps backwards, so lap 1 at 0.25 eases 0.75. Incremental adds the lap
        // number to the eased progress.
        const bool back = loopType == LoopType::Yoyo && lap % 2 == 1;
        apply(Eased(ease, back ? 1 - t : t) + static_cast<float>(loopType == LoopType::Incremental ? lap : 0));
    }

    void Complete() {
        // Shows the end of the last lap, which for a Yoyo of two loops is the ease at 0. Forever
        // counts as one loop here.
        Show(std::max(loops, 1) - 1, 1);
        // Marked as ended before the callback runs, so a Complete from inside it does nothing. If
        // `apply` has killed the tween, the callback is skipped.
        if (!std::exchange(ended, true)) onComplete();
    }

    Owner target;
    std::function<void(float)> apply;
    std::function<void()> begin;
    Callback onStart;
    Callback onComplete;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool inRealTime = false;
    bool underCover = false;
    bool begun = false;
    bool ended = false;
};

std::vector<std::unique_ptr<Tween::State>>& Tween::Running() {
    static std::vector<std::unique_ptr<State>> running;
    return running;
}

Tween Tween::Run(Owner target, float duration, std::function<void(float)> apply, std::function<void()> begin) {
    State& state = *Running().emplace_back(std::make_unique<State>());
    state.target = std::move(target);
    state.duration = duration;
    state.apply = std::move(apply);
    state.begin = std::move(begin);

    Tween tween;
    tween.state = &state;
    return tween;
}

Tween Tween::Value(Owner target, float from, float to, float duration, std::function<void(float)> set) {
    return To(std::move(target), [from] { return from; }, std::move(set), to, duration);
}

void Tween::KillAllOf(const Owner& target) {
    for (const auto& state : Running()) {
        if (state->target == target) state->ended = true;
    }
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state) return *this;
    state->loops = count;
    state->loopType = type;
    return *this;
}

Tween Tween::InRealTime() const {
    if (state) state->inRealTime = true;
    return *this;
}

Tween Tween::RunsUnderCover() const {
    if (state) state->underCover = true;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (state) state->onStart = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (state) state->ended = true;
}

// During the delay this still runs the start callbacks first, so a tween made by To has read its
// start value.
void Tween::Complete() const {
    if (IsActive()) state->Complete();
}

void Tween::StepAll() {
    auto& running = Running();
    // The count is taken beforehand, so tweens started by callbacks wait for the next step. Access
    // is by index because adding one may move the list's storage; the states themselves stay in
    // place.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        State& state = *running[i];
        try {
            if (state.IsActive() && !state.Resting()) state.Step();
        } catch (...) {
            // A callback that throws ends only its own tween, and the rest are still stepped.
            state.ended = true;
            Log::Error("{}", Log::Describe(std::current_exception()));
        }
    }
    std::erase_if(running, [](const auto& state) { return !state->IsActive(); });
}

void Tween::KillAll() {
    Running().clear();
}

}  // namespace Tessal
