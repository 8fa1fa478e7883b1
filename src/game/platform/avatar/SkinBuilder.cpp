/*
 * Gathers the skin paths of all chosen options and sets them on the skeleton in one call.
 */
#include "game/platform/avatar/SkinBuilder.h"

#include "base/Lists.h"

namespace Tessal {

TESSAL_COMPONENT(SkinBuilder);

void SkinBuilder::AddSkinsByName(const Skeleton& skeleton, const SkinOptions& options) const {
    if (Contains(options, nullptr)) throw std::invalid_argument("The avatar names an option that the catalogue lacks");
    SkinPaths skins;
    // Each option receives the whole list, since hair and beards must find the headgear in it.
    for (const BaseSkinOption* option : options) Append(skins, option->GetSkinPaths(options));
    skeleton.SetSkins(skins);
}

void SkinBuilder::ColorSlot(const Skeleton& skeleton, std::string_view slotName, Color color) const {
    skeleton.SetSlotColor(slotName, color);
}

}  // namespace Tessal
