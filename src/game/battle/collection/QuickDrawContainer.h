#pragma once

#include <functional>

#include "engine/View.h"

namespace Tessal {

class QuickDrawAbility;
class RecipeLootData;

/// A panel that presents a quick-draw ability.
class QuickDrawContainer : public Component {
public:
    enum class ViewType { List, Equipped, ViewOnly };
    using Handler = std::function<void(QuickDrawContainer& panel)>;

    /// It may be called again. The panel must not outlive what `handler` uses.
    void Initialize(const QuickDrawAbility* ability, ViewType type, Handler handler = {});

    /// The recipe that carries that ability, or null.
    static const RecipeLootData* QuickDrawRecipe(int id);
    static bool IsQuickDrawUnlocked(int id);

    const QuickDrawAbility* quickDraw = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void SetView();
    void SetListView();

    const Button button{self};
    Image cardIcon{this, "cardIcon"};
    SceneObject topBarContainer{this, "topBarContainer"};
    SceneObject topBarButton{this, "topBarButton"};
    SceneObject checkIcon{this, "checkIcon"};
    Text topBarText{this, "topBarText"};
    Text cardTitleText{this, "cardTitleText"};
    Text cardDescriptionText{this, "cardDescriptionText"};
    Text cooldownText{this, "cooldownText"};

    ViewType viewType = ViewType::ViewOnly;
    Handler onClick;
    bool clickable = false;
};

/// Every quick-draw ability, the unlocked first. A choice is saved at once.
class QuickDrawSelectScreen : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    static void SelectQuickDraw(QuickDrawContainer& panel);

    SceneObject quickDrawList{this, "quickDrawList"};
    Button closeButton{this, "page.backButton"};
};

}  // namespace Tessal
