#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class AdventureState;
class BannerScreen;
class EnemyData;
class EventBox;
class Inventory;
class OmenData;
class WoundCardData;

struct EventOption {
    void Fields(Archive& field);

    std::string optionTag;
    /// The event's action that the option runs, with its argument after a space: "ChangePanel give". An option
    /// without one does nothing.
    std::string onClick;
};

/// One panel of an event: the options shown together.
struct EventOptionsList {
    void Fields(Archive& field);

    std::string listTag;
    std::vector<EventOption> options;
};

/// The widgets, assets and sounds that every event's template shares.
class EventContentProperties : public Component {
public:
    Setting<const ResourceLootData*> goldData{this, "goldData"};
    Setting<const ResourceLootData*> materialsData{this, "materialsData"};
    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    Image illustration{this, "illustration"};
    SceneObject optionsSection{this, "optionsSection"};
    SceneObject optionsContainer{this, "optionsContainer"};
    Setting<std::string> optionTemplate{this, "optionTemplate", "EventOptionButton"};
    Setting<Sound> sfxGood{this, "sfxGood"};
    Setting<Sound> sfxNeutral{this, "sfxNeutral"};
    Setting<Sound> sfxBad{this, "sfxBad"};
    Setting<Sound> sfxBattle{this, "sfxBattle"};
    Setting<Sound> sfxDamage{this, "sfxDamage"};
    Setting<Sound> sfxHeal{this, "sfxHeal"};
};

/// One choice of an event, with what it costs or gives on its second line.
class EventOptionButton : public Component {
public:
    void Initialize(const EventOption& newOption) { option = newOption; }
    void Select();
    void SetInteractable(bool interactable) const { button.SetInteractable(interactable); }
    bool IsInteractable() const { return button.IsInteractable(); }
    /// An empty `sub` removes the second line.
    void SetText(const std::string& main, const std::string& sub) const;

    const Text mainText{this, "mainText"};
    const Text subText{this, "subText"};

private:
    void OnCreate() override;

    PrimaryButton button{this, "button"};
    EventOption option;
    std::function<void(const EventOption&)> onSelect;

    friend class EventContentBase;
};

/// The card of a story event: a title, a picture, a paragraph and a panel of options, which changes as the story goes
/// on. An event class gives the texts by tag and the actions that its template binds to the options, and ends every
/// outcome with one closing path: a banner (the node completes when it closes), a battle (when it is won), or
/// completing the node at once.
class EventContentBase : public Component {
public:
    using Texts = std::pair<std::string, std::string>;

    /// Every event that the box opens by its template alone prepares itself here, and calls the initialiser below
    /// with its title.
    virtual void Initialize(const Ref<EventBox>& /*box*/) {}
    virtual Sprite GetIllustration() const { return defaultIllustration; }
    /// The option's main line and its second line.
    virtual Texts GetOptionText(const std::string& /*optionTag*/) const { return {}; }
    virtual std::string GetDescription(const std::string& /*optionListTag*/) const { return {}; }
    virtual bool GetInteractability(const std::string& /*optionTag*/) const { return true; }

    void Show();
    void ChangePanel(const std::string& tag);
    void GoToGoodPanel(const std::string& tag);
    void GoToBadPanel(const std::string& tag);
    void GoToNeutralPanel(const std::string& tag);
    const EventOptionsList* GetOptionsListByTag(const std::string& tag) const;
    void LockButtons() const;

    /// A share of the hero's maximum health, rounded half to even.
    static int GetAbsoluteHealthValue(float percent);
    /// Never below 1 health.
    void LoseHealth(float percent);
    void AddHealth(float percent);
    void LoseGold(int amount);
    void AddWounds(const WoundCardData* wound, int quantity);
    void SilentlyGetOmen(const OmenData* omen);
    void GetOmenAndClose(const OmenData* omen);
    void GetItemsAndClose(const std::vector<LootInstance>& items);
    void StartBattle(const std::vector<const EnemyData*>& enemies);
    void ShowNegativeEffect();

    void PlayGoodSound(float delay) const;
    void PlayNeutralSound(float delay) const;
    void PlayBadSound(float delay) const;
    void PlayHealSound(float delay) const;
    void PlayDamageSound(float delay) const;
    void PlayBattleSound() const;

    /// These complete the node. Only the silent ones leave out the signal that starts its completion animation, and
    /// the "data" ones also the event's own signal: a banner's end completes the node instead.
    void SetNodeDataComplete();
    void SetNodeDataCompleteAndClose();
    void SetNodeComplete(bool silent);
    void SetNodeCompleteAndClose(bool silent);
    void DelaySetNodeCompleteAndClose(float delay);
    void DelayClose(float delay);
    void StartClose();
    void Close();

    /// The buttons of the panel now shown, once they are built.
    const std::vector<Ref<EventOptionButton>>& Buttons() const { return optionButtons; }
    const std::vector<EventOptionsList>& Panels() const { return *optionsLists; }

protected:
    EventContentBase();

    void Initialize(const Ref<EventBox>& box, const std::string& title);
    /// Makes `method` available to the template's options by `name`.
    template <class Event>
    void Bind(const std::string& name, void (Event::*method)()) {
        actions[name] = [this, method](const std::string&) { (static_cast<Event*>(this)->*method)(); };
    }
    void BindWithArgument(const std::string& name, std::function<void(const std::string&)> action) {
        actions[name] = std::move(action);
    }
    /// A banner under the menu layer, which the caller fills and starts.
    Ref<BannerScreen> OpenBanner(bool silent = false) const;
    static std::shared_ptr<AdventureState> Run();
    static Inventory& Bag();

    Setting<std::vector<EventOptionsList>> optionsLists{this, "optionsLists"};
    Setting<Sprite> defaultIllustration{this, "defaultIllustration", {}};
    Setting<float> shiftOffset{this, "shiftOffset", -50};

    Ref<EventContentProperties> properties;
    Ref<EventBox> eventBox;

private:
    void OnCreate() override;
    Routine SetOptions(float delay);
    Routine SyncronizeOptionText();
    void SlideInOptions(float delay) const;
    void HideOptions(float duration, float delay) const;
    Routine ChangeDescription(std::string tag);
    void RunOption(const EventOption& option);

    CanvasGroup eventBoxCg;
    float optionsHidingPosY = 0;
    float optionsShownPosY = 0;
    std::vector<Ref<EventOptionButton>> optionButtons;
    const EventOptionsList* curOptions = nullptr;
    SceneObject menuParent;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> actions;
};

}  // namespace Tessal
