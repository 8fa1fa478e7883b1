/*
 * Shows one piece of gear as a radio button with a name, a rarity gradient and an icon that is
 * loaded in the background. Initialize fills in all but the icon and starts SetIcon, which reveals
 * the image when the load ends. A loaded icon is held as an asset dependency, and holdsIcon tells
 * OnDestroy whether there is one to give back.
 */
#include "game/platform/customizer/GearSelection.h"

#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/controls/RadioButton.h"
#include "game/platform/avatar/GearOption.h"
#include "game/platform/customizer/Customizing.h"

namespace Tessal {

TESSAL_COMPONENT(GearSelection);

namespace {

void ReleaseIcon(const GearOption& gear) {
    if (App::assets) App::assets->RemoveAssetDependency(gear.AddressableKey());
}

/// A load may end after its button has gone, and must then let go of the icon itself.
Task<Sprite> FetchIconFor(Owner button, const GearOption* gear) {
    const Sprite icon = co_await gear->FetchIcon();
    if (icon && !button) ReleaseIcon(*gear);
    co_return icon;
}

}  // namespace

void GearSelection::Initialize(const GearOption* option, std::string_view groupId, int equippedId, bool showTitle) {
    gear = option;
    selectionName.SetText(gear->ItemName());
    titleContainer.SetActive(showTitle);
    lockedOverlay.SetActive(false);
    Customizing::SetOption(*radioButton, groupId, gear->id);
    // Must follow SetOption, since listeners read the group and the id from the button.
    if (equippedId == gear->id) radioButton->Select(true);

    // Each rarity needs an entry with at least two colours; at() throws if one is lacking.
    const std::vector<Color>& colors = rarityColors->at(static_cast<int>(gear->rarity)).colors;
    rarityGradient.Set("colorOne", colors.at(0));
    rarityGradient.Set("colorTwo", colors.at(1));
    // Hidden until SetIcon has a sprite to put in it.
    iconImage.SetActive(false);
    SetIcon();

    cg.SetAlpha(0);
    DelayFrames(1, [this] { cg.FadeTo(1, Customizing::ButtonFadeDuration); });
}

Task<> GearSelection::SetIcon() {
    const Sprite icon = co_await FetchIconFor(this, gear);
    // Stays false after a failed load, so that OnDestroy does not release a dependency for an icon
    // that never arrived.
    holdsIcon = static_cast<bool>(icon);
    iconImage.SetSprite(icon);
    iconImage.SetActive(true);
    iconImage.SetScale(gear->IconScale());
}

// Call it after Initialize, which turns the overlay off.
void GearSelection::SetLocked() {
    lockedOverlay.SetActive(true);
    button.SetInteractable(false);
}

void GearSelection::OnDestroy() {
    if (holdsIcon) ReleaseIcon(*gear);
}

}  // namespace Tessal
