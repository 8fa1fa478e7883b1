/*
 * Drives a story event's card from set-up to removal. Creation checks that the template's options
 * name bound actions; Initialize then fills in the texts, measures the options section and starts
 * the first panel. A tap goes from the button's Select to RunOption, which splits the option's
 * onClick into a name and an argument and calls the action bound to that name. Panel changes share
 * curOptions, which SetOptions reads after a wait to build new buttons. The closing methods lock
 * the buttons and end in StartClose, which slides the card away and then destroys it.
 */
#include "game/adventure/events/EventContentBase.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Math.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/events/EventBox.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/OmenData.h"
#include "game/battle/cards/CardData.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_COMPONENT(EventContentProperties);
TESSAL_COMPONENT(EventOptionButton);

// Only the tag is required. Without an onClick the string stays empty, and Select then ignores the
// tap.
void EventOption::Fields(Archive& field) {
    field.Required("optionTag", optionTag);
    field("onClick", onClick);
}

void EventOptionsList::Fields(Archive& field) {
    field.Required("listTag", listTag);
    field.Required("options", options);
}

// ---- EventOptionButton

void EventOptionButton::OnCreate() {
    button.OnTap(this, &EventOptionButton::Select);
}

// The check for an empty onClick has to stay ahead of the call: RunOption would look up an empty
// name in the action map and throw.
void EventOptionButton::Select() {
    if (onSelect && !option.onClick.empty()) onSelect(option);
}

void EventOptionButton::SetText(const std::string& main, const std::string& sub) const {
    mainText.SetText(main);
    subText.SetText(sub);
    subText.SetActive(!sub.empty());
}

// ---- EventContentBase

EventContentBase::EventContentBase() {
    // Bound in the constructor, so that the actions are in the map before OnCreate checks the
    // template against it. An event class adds its own in its constructor, and binding a name
    // again replaces the earlier action.
    BindWithArgument("ChangePanel", [this](const std::string& tag) { ChangePanel(tag); });
    BindWithArgument("GoToGoodPanel", [this](const std::string& tag) { GoToGoodPanel(tag); });
    BindWithArgument("GoToBadPanel", [this](const std::string& tag) { GoToBadPanel(tag); });
    BindWithArgument("GoToNeutralPanel", [this](const std::string& tag) { GoToNeutralPanel(tag); });
    // Only the exact argument "silent" leaves out the completion animation; no argument, or a
    // different one, plays it.
    BindWithArgument("SetNodeCompleteAndClose",
                     [this](const std::string& argument) { SetNodeCompleteAndClose(argument == "silent"); });
}

// Finds a misspelt action when the event is created rather than when a player taps it. Only the
// part before the first space is compared: "ChangePanel give" is checked as "ChangePanel", and its
// argument is not looked at.
void EventContentBase::OnCreate() {
    for (const EventOptionsList& panel : *optionsLists) {
        for (const EventOption& option : panel.options) {
            const std::string name = option.onClick.substr(0, option.onClick.find(' '));
            if (!name.empty() && !actions.contains(name)) {
                throw std::runtime_error(
                    fmt::format("{} has no action {}, which its option {} names", self.Name(), name, option.optionTag));
            }
        }
    }
    // Initialize takes the first panel with front(), which is undefined on an empty list.
    if (optionsLists->empty()) throw std::runtime_error(self.Name() + " has no panel");
}

// An event class calls this from its own one-argument Initialize. The card is left transparent and
// shifted by shiftOffset until Show brings it in. The virtual text and picture getters are called
// from here, so what they read must be ready beforehand, except for the option texts, which are
// asked for a frame later.
void EventContentBase::Initialize(const Ref<EventBox>& box, const std::string& title) {
    eventBox = box;
    properties = self.GetComponent<EventContentProperties>();
    eventBoxCg = CanvasGroup(self);
    eventBoxCg.SetAlpha(0);
    self.SetOffset({0, static_cast<float>(*shiftOffset)});

    properties->titleText.SetText(title);
    properties->illustration.SetSprite(GetIllustration());

    // The section's offset and size are read next and kept for later slides, so the layout must
    // already reflect the title, and not wait for the next frame.
    Scenes::ForceLayout();
    optionsShownPosY = properties->optionsSection.Offset().y;
    // Slightly more than the section's own height below its shown place. Shown at 40 with a height
    // of 200, it hides at 40 - 205 = -165.
    optionsHidingPosY = optionsShownPosY - 1.025f * properties->optionsSection.Size().y;

    curOptions = &optionsLists->front();
    properties->descriptionText.SetText(GetDescription(curOptions->listTag));
    StartRoutine(SetOptions(0));
    // A duration of 0 puts the section in its hidden place at once. The buttons are built a frame
    // later, well before the slide starts at half a second.
    HideOptions(0, 0);
    SlideInOptions(0.5f);

    menuParent = Scenes::FindWithTag("MenuCanvas");
    if (!menuParent) menuParent = App::OverlayParent();
}

void EventContentBase::Show() {
    self.OffsetTo({0, 0}, 0.5f);
    eventBoxCg.FadeTo(1, 0.5f);
}

// The wait comes before curOptions is read, so the buttons are those of the panel that is current
// when it ends. Interactability is asked once for each button as it is built; a later change in
// what the player can afford shows only when a panel is built again.
Routine EventContentBase::SetOptions(float delay) {
    // A frame passes even without a delay, so that an event's own set-up after the base's is seen by its texts.
    co_await (delay > 0 ? Seconds(delay) : Frames(1));
    optionButtons.clear();
    properties->optionsContainer.DestroyChildren();
    for (const EventOption& option : curOptions->options) {
        const Ref<EventOptionButton> button =
            Instantiate<EventOptionButton>(*properties->optionTemplate, properties->optionsContainer);
        button->Initialize(option);
        button->onSelect = [this](const EventOption& chosen) { RunOption(chosen); };
        const auto [main, sub] = GetOptionText(option.optionTag);
        button->SetText(main, sub);
        button->SetInteractable(GetInteractability(option.optionTag));
        optionButtons.push_back(button);
    }
    if (optionButtons.size() > 1) StartRoutine(SyncronizeOptionText());
}

// Gives the buttons one text size for their main lines and another for their second lines. Second
// lines that SetText switched off are left out, so that they have no part in the shared size.
Routine EventContentBase::SyncronizeOptionText() {
    co_await EndOfFrame();
    std::vector<Text> mains;
    std::vector<Text> subs;
    for (const Ref<EventOptionButton>& button : optionButtons) {
        mains.push_back(button->mainText);
        if (button->subText.IsActive()) subs.push_back(button->subText);
    }
    Extensions::SyncTextSizes(mains);
    if (!subs.empty()) Extensions::SyncTextSizes(subs);
}

// Splits at the first space only, so an argument may contain spaces itself. "ChangePanel give" has
// its space at 11, which gives the name "ChangePanel" and the argument "give". The name is known
// to be in the map, because OnCreate checked it.
void EventContentBase::RunOption(const EventOption& option) {
    const std::size_t space = option.onClick.find(' ');
    const std::string name = option.onClick.substr(0, space);
    // Without the npos test, npos + 1 would wrap to 0 and an option with no argument would pass
    // its own name as one.
    const std::string argument = space == std::string::npos ? "" : option.onClick.substr(space + 1);
    actions.at(name)(argument);
}

void EventContentBase::SlideInOptions(float delay) const {
    properties->optionsSection.KillTweens();
    properties->optionsSection.OffsetTo({0, optionsShownPosY}, 0.75f).SetEase(Ease::OutBack).SetDelay(delay);
}

// The buttons are locked at once, whatever the delay. A duration of 0 or less also ignores the
// delay.
void EventContentBase::HideOptions(float duration, float delay) const {
    LockButtons();
    properties->optionsSection.KillTweens();
    if (duration <= 0) {
        properties->optionsSection.SetOffset({0, optionsHidingPosY});
        return;
    }
    properties->optionsSection.OffsetTo({0, optionsHidingPosY}, duration).SetEase(Ease::InBack).SetDelay(delay);
}

// The times are tuned to each other. The new buttons are built at 1 s; the description is replaced
// at 1.25 s, after a delay of 0.75 and a fade of 0.5, and is fully visible again at 1.75 s, when
// the options begin to slide in. Change one and the others need to follow.
void EventContentBase::ChangePanel(const std::string& tag) {
    HideOptions(0.75f, 0);
    curOptions = GetOptionsListByTag(tag);
    // Arguments are not checked at creation, so a wrong tag is first noticed here, before
    // SetOptions is started and reads through the pointer.
    if (!curOptions) throw std::runtime_error(fmt::format("{} has no panel {}", self.Name(), tag));
    StartRoutine(SetOptions(1));
    SlideInOptions(1.75f);
    StartRoutine(ChangeDescription(tag));
}

// Takes the tag by value because the routine outlives the call: the string that RunOption passes
// down is a local, gone by the time the fade ends.
Routine EventContentBase::ChangeDescription(std::string tag) {
    co_await properties->descriptionText.FadeTo(0, 0.5f).SetDelay(0.75f);
    properties->descriptionText.SetText(GetDescription(tag));
    properties->descriptionText.FadeTo(1, 0.5f);
}

// The sound waits the same second as SetOptions, so it plays as the new panel is built.
void EventContentBase::GoToGoodPanel(const std::string& tag) {
    ChangePanel(tag);
    PlayGoodSound(1);
}

void EventContentBase::GoToBadPanel(const std::string& tag) {
    ChangePanel(tag);
    PlayBadSound(1);
}

void EventContentBase::GoToNeutralPanel(const std::string& tag) {
    ChangePanel(tag);
    PlayNeutralSound(1);
}

// Points into optionsLists, so the result holds only while that list is left unchanged. If two
// panels share a tag, the first is found.
const EventOptionsList* EventContentBase::GetOptionsListByTag(const std::string& tag) const {
    const auto found = std::ranges::find(*optionsLists, tag, &EventOptionsList::listTag);
    return found == optionsLists->end() ? nullptr : &*found;
}

// Affects only the buttons already built. Those that SetOptions makes later take their state from
// GetInteractability.
void EventContentBase::LockButtons() const {
    for (const Ref<EventOptionButton>& button : optionButtons) {
        if (button) button->SetInteractable(false);
    }
}

// ---- Outcomes

std::shared_ptr<AdventureState> EventContentBase::Run() {
    return App::CurCardAdventure()->curAdventure;
}

Inventory& EventContentBase::Bag() {
    return *App::CurCardAdventure()->inventory;
}

// Takes the share of the maximum, not of the current health. With halves going to the even number,
// 0.25 of 50 is 12.5 and gives 12, while 0.25 of 54 is 13.5 and gives 14.
int EventContentBase::GetAbsoluteHealthValue(float percent) {
    const float amount = static_cast<float>(App::CurCardAdventure()->hero->MaxHealth()) * percent;
    return RoundToInt(amount);
}

void EventContentBase::LoseHealth(float percent) {
    // Outside a run, as at the camp, there is no health to lose.
    if (const auto run = Run()) {
        const int amount = GetAbsoluteHealthValue(percent);
        // With 10 health, an amount of 9 is taken whole, while 10 or 12 is cut to 9, leaving 1.
        // The max keeps the loss from going negative at 0 health, where it would turn into
        // healing.
        const int loss = amount < run->health ? amount : std::max(0, run->health - 1);
        run->AddHealth(-loss);
    }
    ShowNegativeEffect();
    CommonEvents::FireHealthUpdate();
}

void EventContentBase::AddHealth(float percent) {
    if (const auto run = Run()) run->AddHealth(GetAbsoluteHealthValue(percent));
    if (eventBox) eventBox->ShowPositiveEffect();
    PlayHealSound(0.1f);
    CommonEvents::FireHealthUpdate();
}

void EventContentBase::LoseGold(int amount) {
    Bag().RemoveGold(amount);
}

void EventContentBase::AddWounds(const WoundCardData* wound, int quantity) {
    // A negative quantity would become an enormous vector size, so it counts as 0. Three wounds
    // with id 7 are passed as {7, 7, 7}.
    if (const auto run = Run()) run->AddWounds(std::vector<int>(std::max(0, quantity), wound->id));
    ShowNegativeEffect();
}

void EventContentBase::SilentlyGetOmen(const OmenData* omen) {
    if (const auto run = Run()) run->AddOmen(omen->id);
}

Ref<BannerScreen> EventContentBase::OpenBanner(bool silent) const {
    return BannerScreen::Open(menuParent, silent);
}

// The banner hangs under the menu layer and not under the card, so it is not destroyed with it
// when the closing slide ends.
void EventContentBase::GetOmenAndClose(const OmenData* omen) {
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotOmenContent(omen);
    banner->StartContent();
    SetNodeDataCompleteAndClose();
}

void EventContentBase::GetItemsAndClose(const std::vector<LootInstance>& items) {
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotItemContent(items, false, true);
    banner->StartContent();
    SetNodeDataCompleteAndClose();
}

// Closes the card without a completion signal, since the node is not done until the battle is.
void EventContentBase::StartBattle(const std::vector<const EnemyData*>& enemies) {
    PlayBattleSound();
    MapEvents::FireCustomBattleStart(enemies);
    StartClose();
}

void EventContentBase::ShowNegativeEffect() {
    if (eventBox) eventBox->ShowNegativeEffect();
    PlayDamageSound(0.1f);
}

void EventContentBase::PlayGoodSound(float delay) const {
    AudioEvents::FirePlaySfx(properties->sfxGood, delay);
}

void EventContentBase::PlayNeutralSound(float delay) const {
    AudioEvents::FirePlaySfx(properties->sfxNeutral, delay);
}

void EventContentBase::PlayBadSound(float delay) const {
    AudioEvents::FirePlaySfx(properties->sfxBad, delay);
}

void EventContentBase::PlayHealSound(float delay) const {
    AudioEvents::FirePlaySfx(properties->sfxHeal, delay);
}

void EventContentBase::PlayDamageSound(float delay) const {
    AudioEvents::FirePlaySfx(properties->sfxDamage, delay);
}

void EventContentBase::PlayBattleSound() const {
    AudioEvents::FirePlaySfx(properties->sfxBattle, 0);
}

// ---- Closing

void EventContentBase::SetNodeDataComplete() {
    MapEvents::FireNodeComplete();
}

void EventContentBase::SetNodeDataCompleteAndClose() {
    LockButtons();
    MapEvents::FireNodeComplete();
    StartClose();
}

void EventContentBase::SetNodeComplete(bool silent) {
    MapEvents::FireNodeComplete();
    CommonEvents::FireEventComplete();
    if (!silent) MapEvents::FireNodeCompleteAnimationStart();
}

void EventContentBase::SetNodeCompleteAndClose(bool silent) {
    LockButtons();
    SetNodeComplete(silent);
    StartClose();
}

// Locks at once, so that no second option can be tapped during the wait.
void EventContentBase::DelaySetNodeCompleteAndClose(float delay) {
    LockButtons();
    DelaySeconds(delay, [this] { SetNodeCompleteAndClose(false); });
}

// Completes nothing, and the buttons stay as they are until StartClose locks them.
void EventContentBase::DelayClose(float delay) {
    DelaySeconds(delay, [this] { StartClose(); });
}

// Undoes Show over the same half second. The card still exists while it slides, hence the lock;
// Close runs only when the slide is complete.
void EventContentBase::StartClose() {
    LockButtons();
    eventBoxCg.FadeTo(0, 0.5f);
    self.OffsetTo({0, static_cast<float>(*shiftOffset)}, 0.5f).OnComplete(this, [this] { Close(); });
}

void EventContentBase::Close() {
    AdventureEvents::FireEventBoxClose();
    Destroy();
}

}  // namespace Tessal
