#pragma once

#include <memory>
#include <string>

#include "engine/View.h"

namespace Tessal {

class BattleCardState;
class EnemyRunner;
class PlayerRunner;

/// What the enemy will do next: an icon, and the damage of a damaging move. A tap explains it.
class EnemyIntent : public Component {
public:
    struct Details {
        Sprite icon;
        std::string value;
        std::string title;
        std::string description;
    };

    void Initialize(int level, Ref<EnemyRunner> enemyRunner, Ref<PlayerRunner> playerRunner);
    /// While its enemy is Unpredictable.
    bool IntentHidden() const;
    void SetEffect(std::shared_ptr<BattleCardState> cardState);
    /// `curBattleCard` stays the move that is charged.
    void AddChargingEffect(int numTurns);
    /// Keeps the icon.
    void UpdateValue(const std::string& newValue);
    /// At once, without the flip. A charge on display stays until the move is shown again.
    void RefreshEffect();
    void OpenTooltip();
    void FadeOut(float delay);

    Details GetCurIntentDetails() const;
    /// Flips the badge over to the new face.
    void UpdateIntentUi(const Sprite& icon, const std::string& value);
    void SetUi(const Sprite& icon, const std::string& value);

    int enemyLevel = 1;
    std::shared_ptr<BattleCardState> curBattleCard;
    int chargingTurns = 0;
    Ref<PlayerRunner> player;
    Ref<EnemyRunner> enemy;

private:
    void OnCreate() override;
    int PreviewDamage(bool withExtras) const;

    Image intentIcon{this, "intentIcon"};
    Text intentValueText{this, "intentValueText"};
    SceneObject intentValueContainer{this, "intentValueContainer"};
    CanvasGroup cg{this, "cg"};
    Button intentButton{this, "intentButton"};

    Setting<Sprite> damageIntentIcon{this, "damageIntentIcon"};
    Setting<Sprite> defenseIntentIcon{this, "defenseIntentIcon"};
    Setting<Sprite> chargingIntentIcon{this, "chargingIntentIcon"};
    Setting<Sprite> unknownIntentIcon{this, "unknownIntentIcon"};
    Setting<Sprite> debuffIntentIcon{this, "debuffIntentIcon"};
    Setting<Sprite> buffIntentIcon{this, "buffIntentIcon"};
    Setting<Sprite> attackDebuffIntentIcon{this, "attackDebuffIntentIcon"};
    Setting<Sprite> attackBuffIntentIcon{this, "attackBuffIntentIcon"};
    Setting<Sprite> defaultIntentIcon{this, "defaultIntentIcon"};

    /// The face being shown, or about to be once the flip is half done.
    Sprite shownIcon;
};

}  // namespace Tessal
