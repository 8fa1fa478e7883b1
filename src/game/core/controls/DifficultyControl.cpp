/*
 * Keeps a number, its label and its two buttons in step. Each change goes through Sync before
 * onChangeEvent is raised, so handlers find the new value already stored and shown; Initialize
 * syncs without an event or a sound. The steps themselves check no limit: Sync enforces the bounds
 * by turning off the button that would pass them.
 */
#include "game/core/controls/DifficultyControl.h"

#include <algorithm>
#include <limits>

#include "base/Lists.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(DifficultyControl);

void DifficultyControlRange::Fields(Archive& field) {
    field.Required("lowerBound", lowerBound);
    field.Required("upperBound", upperBound);
    field("label", label);
    field.Required("color", color);
}

void DifficultyControl::OnCreate() {
    incrementButton.OnTap(this, &DifficultyControl::Increment);
    decrementButton.OnTap(this, &DifficultyControl::Decrement);
}

void DifficultyControl::Initialize(int startingValue) {
    curValue = startingValue;
    Sync();
}

void DifficultyControl::Increment() {
    ++curValue;
    Sync();
    onChangeEvent.Raise();
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void DifficultyControl::Decrement() {
    --curValue;
    Sync();
    onChangeEvent.Raise();
    AudioEvents::FirePlayPlatformSfx(SfxType::Back, 0);
}

int DifficultyControl::LowestValue() const {
    // With no ranges this stays at the largest int and HighestValue at the smallest, so Sync turns
    // both buttons off.
    int lowest = std::numeric_limits<int>::max();
    for (const DifficultyControlRange& range : *ranges) lowest = std::min(lowest, range.lowerBound);
    return lowest;
}

int DifficultyControl::HighestValue() const {
    int highest = std::numeric_limits<int>::min();
    for (const DifficultyControlRange& range : *ranges) highest = std::max(highest, range.upperBound);
    return highest;
}

const DifficultyControlRange* DifficultyControl::CurRange() const {
    return FindIf(*ranges, [this](const DifficultyControlRange& range) {
        return range.lowerBound <= curValue && curValue <= range.upperBound;
    });
}

void DifficultyControl::Sync() {
    incrementButton.SetInteractable(curValue < HighestValue());
    decrementButton.SetInteractable(curValue > LowestValue());
    valueText.SetText(curValue);

    const DifficultyControlRange* range = CurRange();
    labelText.SetText(range ? range->label : "");
    // In a gap, such as 4 between the ranges 1 to 3 and 5 to 7, the label is empty and the colours
    // stay as they were.
    if (!range) return;
    valueText.SetColor(range->color);
    labelText.SetColor(range->color);
}

}  // namespace Tessal
