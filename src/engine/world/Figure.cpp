/*
 * Resolves a rig's slots to the parts that the chosen skins put in them, and caches the bounds of
 * those parts. The slots borrow pointers into the rig's data.
 */
#include "engine/world/Figure.h"

#include "base/Lists.h"
#include "engine/assets/SvgFile.h"

namespace Tessal {

Figure::Figure(Rig newRig) : rig(std::move(newRig)) {
    if (rig) SetSkins({"default"});
}

void Figure::SetSkins(const std::vector<std::string>& skins) {
    const RigData& data = rig.Data();
    slots.clear();
    for (const RigData::Slot& slot : data.slots) {
        slots.push_back({slot.part == RigData::None ? nullptr : &data.parts[slot.part], slot.color});
    }
    // Goes through the rig's skins, not the caller's list, so the order of the names passed in has
    // no effect.
    for (const RigData::Skin& skin : data.skins) {
        if (!Contains(skins, skin.name)) continue;
        for (const auto& [slot, part] : skin.parts) slots[slot].part = &data.parts[part];
    }
    restBounds.reset();
}

void Figure::HideSlot(int slot) {
    slots[slot].part = nullptr;
    restBounds.reset();
}

QRectF Figure::RestBounds() {
    if (restBounds) return *restBounds;
    // Starts as a null rectangle, which a union ignores, so slots without a part or a sheet add
    // nothing.
    restBounds.emplace();
    for (const Slot& slot : slots) {
        const auto sheet = slot.part ? SvgFile::OpenOrReport(slot.part->sheet) : nullptr;
        if (sheet) *restBounds |= sheet->GroupBounds(QString::fromStdString(slot.part->id));
    }
    return *restBounds;
}

}  // namespace Tessal
