/*
 * Counts the children once the frame has ended, then copies the padding and spacing of the
 * triggers for that count onto the item. Other counts leave the item as it is.
 */
#include "game/core/views/LayoutGroupDynamicSpacing.h"

#include "base/Lists.h"
#include "base/Log.h"

namespace Tessal {

TESSAL_COMPONENT(LayoutGroupDynamicSpacing);

void DynamicPaddingTrigger::Padding::Fields(Archive& field) {
    field("left", left);
    field("right", right);
    field("top", top);
    field("bottom", bottom);
}

void DynamicPaddingTrigger::Fields(Archive& field) {
    // The count decides when a trigger applies, so a template has to give it, while padding and
    // spacing may fall back to zero.
    field.Required("numChildren", numChildren);
    field("padding", padding);
    field("spacing", spacing);
}

void LayoutGroupDynamicSpacing::OnStart() {
    if (updateOnStart) StartRoutine(UpdatePadding());
}

Routine LayoutGroupDynamicSpacing::UpdatePadding() {
    co_await EndOfFrame();
    const int count = CountIf(self.Children(), [this](const SceneObject& child) {
        if (!activeOnly) return true;
        Log::Debug("Checking child: {}", child.Name());
        return child.IsActive();
    });
    for (const DynamicPaddingTrigger& trigger : *paddingTriggers) {
        // The match is exact: triggers for 2 and 4 do nothing with three children. Hidden children
        // count too unless activeOnly is set.
        if (trigger.numChildren == count) Apply(trigger);
    }
    Log::Debug("Child count: {}", count);
}

void LayoutGroupDynamicSpacing::Apply(const DynamicPaddingTrigger& trigger) {
    self.Set("leftPadding", trigger.padding.left);
    self.Set("rightPadding", trigger.padding.right);
    self.Set("topPadding", trigger.padding.top);
    self.Set("bottomPadding", trigger.padding.bottom);
    // Grids and flows have this property, and rows and columns do not.
    if (!self.Has("flow")) self.Set("spacing", trigger.spacing);
}

}  // namespace Tessal
