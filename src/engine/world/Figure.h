#pragma once

#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Rig.h"
#include "engine/world/Animator.h"

namespace Tessal {

/// A rig as one skeleton wears and moves it.
class Figure {
public:
    struct Slot {
        /// Null when it shows nothing.
        const RigData::Part* part = nullptr;
        Color color;
    };

    Figure() = default;
    explicit Figure(Rig rig);

    const Rig& GetRig() const { return rig; }
    /// In the order of the rig's.
    const std::vector<Slot>& Slots() const { return slots; }

    void SetSkins(const std::vector<std::string>& skins);
    void SetSlotColor(int slot, Color color) { slots[slot].color = color; }
    void HideSlot(int slot);
    /// Around the parts that it shows, in the sheets' coordinates.
    QRectF RestBounds();

    Animator animator;

private:
    Rig rig;
    std::vector<Slot> slots;
    std::optional<QRectF> restBounds;
};

}  // namespace Tessal
