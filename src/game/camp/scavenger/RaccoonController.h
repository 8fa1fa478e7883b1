#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/world/Skeleton.h"
#include "game/core/Forward.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {

class BannerScreen;
class ChatBubble;
class EventBox;
class GearOption;

/// Riruriz, the scavenger: fed three apples he goes away for a day, and comes back with a cosmetic, a collectable or
/// materials. He is shown only while he is at the camp.
class RaccoonController : public Component {
public:
    void Initialize();
    void Select();
    void SendRaccoonAway();
    void GetScavengerReward();
    void GetCosmeticReward();
    void GetCollectablesReward();
    void GetResourceReward();
    void SetIdleAnimation();

    int IdlesBeforeLook() const { return numIdles; }
    /// All that he may bring back.
    std::vector<const LootData*> PossibleLoot() const;
    const std::vector<const GearOption*>& PossibleGear() const { return *cosmeticLoot; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnIdleAnimationComplete();
    Ref<BannerScreen> OpenBanner() const;
    Routine OpenEvent(std::string eventTemplate);

    Skeleton skeletonAnimation{this, "skeletonAnimation"};
    Link<ChatBubble> chatBubble{this, "chatBubble"};
    Setting<Sprite> chatBubbleIcon{this, "chatBubbleIcon", Sprite{"loot/apple"}};
    Setting<float> chatBubbleSize{this, "chatBubbleSize", 1.3f};
    Setting<Vec2> chatBubblePosition{this, "chatBubblePosition", Vec2{0, 0}};
    Button button{this, "button"};
    /// The scene's pop-up layer when left out.
    SceneObject menuParent{this, "menuParent", Optional};
    Setting<std::string> eventBoxTemplate{this, "eventBoxTemplate", "EventBox"};
    Setting<std::string> startEvent{this, "startEvent", "RaccoonStartEvent"};
    Setting<std::string> returnEvent{this, "returnEvent", "RaccoonReturnEvent"};
    Setting<std::string> bannerScreenTemplate{this, "bannerScreenTemplate", "BannerScreen"};
    Setting<LootDropList> materialsLoot{this, "materialsLoot"};
    Setting<std::vector<const CollectableLootData*>> collectablesLoot{this, "collectablesLoot"};
    Setting<std::vector<const GearOption*>> cosmeticLoot{this, "cosmeticLoot"};
    Setting<std::string> idleAnimation{this, "idleAnimation", "idle_loop"};
    Setting<std::string> actionAnimation{this, "actionAnimation", "idle_loop_look"};

    int idleComboCount = 0;
    int numIdles = 4;
    bool bubbleReady = false;
    Ref<EventBox> eventBox;
};

}  // namespace Tessal
