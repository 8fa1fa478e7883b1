#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/core/Forward.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/platform/items/ItemIcon.h"

namespace Tessal {

class QuickDrawAbility;

/// How much of one material the player has, of what a recipe needs.
class MaterialRequirement : public Component {
public:
    void Initialize(const ResourceLootData* data, int numRequired);

    bool hasEnough = false;

private:
    Image icon{this, "icon"};
    Text requirements{this, "requirements"};
};

/// The ability that a piece of gear brings. A tap asks for its card to be shown.
class QuickDrawIcon : public Component {
public:
    void Initialize(const QuickDrawAbility* quickDraw);

private:
    void OnCreate() override;
    void OnTap();

    Image icon{this, "picture"};

    const QuickDrawAbility* ability = nullptr;
};

/// A recipe: unknown until it is found, then the gear with its materials and the button that crafts it.
class RecipeCard : public Component {
public:
    void Initialize(const RecipeLootData* recipe, bool readOnly);

    const RecipeLootData* recipeData = nullptr;

private:
    void OnCreate() override;
    void RefreshState();
    void SetLocked();
    void InitializeMaterials();
    void StartCrafting();

    SceneObject abilityContainer{this, "abilityContainer"};
    SceneObject materialsParent{this, "materialsParent"};
    Text titleText{this, "titleText"};
    ItemIcon previewImage{this, "previewImage"};
    Link<QuickDrawIcon> abilityIcon{this, "abilityContainer"};
    PrimaryButton craftButton{this, "craftButton"};
    Setting<Sprite> unknownWeaponSprite{this, "unknownWeaponSprite"};
    Setting<Sound> sfxCraft{this, "sfxCraft"};
};

}  // namespace Tessal
