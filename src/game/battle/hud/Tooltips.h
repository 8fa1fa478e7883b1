#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "game/battle/effects/TooltipData.h"

namespace Tessal {

class CardEffectType;
class StatusEffectIcon;
class StatusEffectState;

/// The pages that explain a card's effects, or a runner's statuses.
class EffectTooltip : public Component {
public:
    /// The pages for card taps, at the hero's level.
    void InitializeForPlayerCard(const std::vector<const CardEffectType*>& types);
    /// The pages for status icons, each at its state's level, opened at the tapped state's first page.
    void InitializeForStatusEffects(const std::vector<std::shared_ptr<StatusEffectState>>& states, int startingIndex);
    void Next();
    void Back();
    void Close();

    std::vector<TooltipData> tooltips;
    int index = 0;

private:
    void OnCreate() override;
    void Open();
    void ShowCurrentType();

    Link<StatusEffectIcon> icon{this, "icon"};
    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    Button nextButton{this, "nextButton"};
    Button backButton{this, "backButton"};
    Button closeButton{this, "closeButton"};
    Widgets<SceneObject> carets{this, "carets"};
};

/// The explanation of the enemy's intent, or of adrenaline.
class Tooltip : public Component {
public:
    void InitializeIntentTooltip(const Sprite& icon, const std::string& title, const std::string& description);
    void InitializeAdrenalineTooltip();
    void Close();

private:
    void OnCreate() override;

    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    Image intentIcon{this, "intentIcon"};
    SceneObject intentIconObj{this, "intentIconObj"};
    SceneObject adrenalineIconObj{this, "adrenalineIconObj"};
    Button closeButton{this, "closeButton"};
};

/// Opens a new tooltip for every request, so that several may be open at once.
class CardTooltipManager : public Component {
private:
    void OnCreate() override;
    void OpenStatusEffectTooltip(const std::vector<const CardEffectType*>& cardEffects);
    void OpenStatusEffectTooltipWithStates(const std::vector<std::shared_ptr<StatusEffectState>>& statusStates,
                                           int startingIndex);
    void OpenIntentTooltip(const Sprite& icon, const std::string& title, const std::string& description);
    void OpenAdrenalineTooltip();
    SceneObject Parent() const;

    Setting<std::string> effectTooltipTemplate{this, "effectTooltipTemplate", "EffectTooltip"};
    Setting<std::string> tooltipTemplate{this, "tooltipTemplate", "BattleTooltip"};
    /// The scene's pop-up layer when the template names none.
    SceneObject menuParent{this, "menuParent", Optional};
};

}  // namespace Tessal
