/*
 * Reads a quick draw ability, and finds out whether it is unlocked by way of the recipe that
 * carries it.
 */
#include "game/state/loot/QuickDrawAbility.h"

#include "base/Lists.h"
#include "game/battle/cards/CardData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(QuickDrawAbility);

void QuickDrawAbility::Fields(Archive& field) {
    field.Required("id", id);
    field("cooldown", cooldown);
    field.Required("card", card);
}

bool QuickDrawAbility::IsUnlocked() const {
    // The first recipe with this ability's id decides. Without one the ability stays locked.
    const RecipeLootData* carrier =
        FirstOrNull(App::assets->StoryData()->recipes, [this](const RecipeLootData* recipe) {
            // Many recipes may carry no ability, so the null test must precede the id.
            return recipe->HasQuickDrawAbility() && recipe->quickDrawAbility->id == id;
        });
    return carrier && carrier->IsCrafted();
}

}  // namespace Tessal
