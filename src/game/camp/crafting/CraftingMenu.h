#pragma once

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Forward.h"

namespace Tessal {

class BaseCardView;

/// A quick-draw ability's card, as it would be in battle now.
class WeaponAbilityPreview : public Component {
public:
    void Initialize(const PlayerCardData* cardData);

private:
    void OnCreate() override;
    void CloseCardPreview();

    Link<BaseCardView> cardView{this, "cardView"};
    CanvasGroup cg{this, "cg"};
    Button closeButton{this, "closeButton"};
};

/// The recipes that are not crafted yet, the found ones first.
class CraftView : public Component {
public:
    void PopulateRecipes();

private:
    void OnCreate() override;
    void OnCraftingStart(const Ref<RecipeCard>& recipe);
    void ScrollToEnd(float delay);

    SceneObject bannerMenuParent{this, "bannerMenuParent"};
    ScrollView scrollRect{this, "scrollRect"};
    SceneObject recipeListParent{this, "recipeListParent"};
    SceneObject allCraftedText{this, "allCraftedText"};
};

class CraftingMenu : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void OpenCardPreview(const PlayerCardData* cardData);

    Link<CraftView> craftView{this, "craftView"};
    SceneObject cardPreviewParent{this, "cardPreviewParent"};
};

}  // namespace Tessal
