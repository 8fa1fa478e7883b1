/*
 * Builds and shows the pop-up panels that explain effects, enemy intents and adrenaline. The
 * manager listens for the open events, creates a panel from a template for each request and hands
 * it the event's data. An effect panel first collects its pages into one flat list, then opens on
 * one of them and lets the player step through the list in a circle. The intent and adrenaline
 * panels share one layout with a single page. A panel destroys itself when closed.
 */
#include "game/battle/hud/Tooltips.h"

#include "game/battle/cards/BattlerData.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/hud/StatusEffectIcon.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(EffectTooltip);
TESSAL_COMPONENT(Tooltip);
TESSAL_COMPONENT(CardTooltipManager);

namespace {

// A page marked Both passes for either kind, so it shows up from card taps and from status icons
// alike.
bool ShownFrom(const TooltipData& page, TooltipData::Type kind) {
    return page.type == kind || page.type == TooltipData::Type::Both;
}

}  // namespace

// ---- Effect tooltips

void EffectTooltip::OnCreate() {
    nextButton.OnTap(this, &EffectTooltip::Next);
    backButton.OnTap(this, &EffectTooltip::Back);
    closeButton.OnTap(this, &EffectTooltip::Close);
}

void EffectTooltip::InitializeForPlayerCard(const std::vector<const CardEffectType*>& types) {
    AudioEvents::FirePlayOpenSfx();
    index = 0;
    tooltips.clear();
    // Card effects carry no level of their own here, so the base health at the adventurer's level
    // feeds the figures of all the pages.
    const int healthBase = BattlerData::GetBaseHealth(App::AdventurerLevel());
    for (const CardEffectType* type : types) {
        for (TooltipData& page : type->GetTooltip(healthBase)) {
            if (ShownFrom(page, TooltipData::Type::CardTap)) tooltips.push_back(std::move(page));
        }
    }
    Open();
}

void EffectTooltip::InitializeForStatusEffects(const std::vector<std::shared_ptr<StatusEffectState>>& states,
                                               int startingIndex) {
    AudioEvents::FirePlayOpenSfx();
    index = 0;
    tooltips.clear();
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        // The page index is noted before the state's own pages are added, so it points at the
        // first of them. With states of 2, 0 and 3 pages, tapping the third gives index 2; tapping
        // the second also gives 2, which is the third state's first page. A startingIndex outside
        // the list leaves the index at 0.
        if (i == startingIndex) index = static_cast<int>(tooltips.size());
        for (TooltipData& page : states[i]->type->GetTooltip(states[i]->HealthBase())) {
            if (ShownFrom(page, TooltipData::Type::StatusEffect)) tooltips.push_back(std::move(page));
        }
    }
    // A tapped state without pages of its own opens at the next one's; past the last page, at the first.
    if (index >= static_cast<int>(tooltips.size())) index = 0;
    Open();
}

// Both initializers end here, once tooltips and index are final. The paging arrows show only when
// there are at least two pages.
void EffectTooltip::Open() {
    for (const SceneObject& caret : carets) caret.SetActive(tooltips.size() > 1);
    if (tooltips.empty()) {
        // Nothing to explain: the panel does not stay.
        Destroy();
        // Going on would make ShowCurrentType read a page from an empty list, and at() would
        // throw.
        return;
    }
    self.SetAlpha(0);
    self.FadeTo(1, 0.15f);
    ShowCurrentType();
}

void EffectTooltip::ShowCurrentType() {
    const TooltipData& page = tooltips.at(index);
    icon->InitializeForTooltip(page.effectTypeForIcon);
    titleText.SetText(page.title);
    descriptionText.SetText(page.description);
}

void EffectTooltip::Next() {
    AudioEvents::FirePlayNextSfx();
    // Wraps from the last page to the first: with 3 pages, index 2 becomes 3 % 3 = 0. The list
    // must not be empty, which Open ensures by destroying a panel without pages.
    index = (index + 1) % static_cast<int>(tooltips.size());
    ShowCurrentType();
}

void EffectTooltip::Back() {
    AudioEvents::FirePlayBackSfx();
    const int count = static_cast<int>(tooltips.size());
    // The count is added first because % keeps the sign of a negative number in C++. With 3 pages,
    // index 0 becomes (0 - 1 + 3) % 3 = 2, the last page.
    index = (index - 1 + count) % count;
    ShowCurrentType();
}

void EffectTooltip::Close() {
    AudioEvents::FirePlayCloseSfx();
    Destroy();
}

// ---- Intent and adrenaline

void Tooltip::OnCreate() {
    closeButton.OnTap(this, &Tooltip::Close);
}

void Tooltip::InitializeIntentTooltip(const Sprite& icon, const std::string& title, const std::string& description) {
    AudioEvents::FirePlayOpenSfx();
    // Both icon objects are set explicitly, here and in the adrenaline variant, so the result does
    // not depend on which one the template leaves active.
    adrenalineIconObj.SetActive(false);
    intentIconObj.SetActive(true);
    intentIcon.SetSprite(icon);
    titleText.SetText(title);
    descriptionText.SetText(description);
}

void Tooltip::InitializeAdrenalineTooltip() {
    AudioEvents::FirePlayOpenSfx();
    intentIconObj.SetActive(false);
    adrenalineIconObj.SetActive(true);
    titleText.SetText("Adrenaline");
    descriptionText.SetText(
        "Build adrenaline by using attack cards, and spend it on strong finisher cards. But move quickly, adrenaline "
        "decreases every turn.");
}

void Tooltip::Close() {
    AudioEvents::FirePlayCloseSfx();
    Destroy();
}

// ---- The manager

void CardTooltipManager::OnCreate() {
    Subscribe(AdventureEvents::OnOpenStatusEffectTooltip, &CardTooltipManager::OpenStatusEffectTooltip);
    Subscribe(AdventureEvents::OnOpenStatusEffectTooltipWithStates,
              &CardTooltipManager::OpenStatusEffectTooltipWithStates);
    Subscribe(AdventureEvents::OnOpenIntentTooltip, &CardTooltipManager::OpenIntentTooltip);
    Subscribe(AdventureEvents::OnOpenAdrenalineTooltip, &CardTooltipManager::OpenAdrenalineTooltip);
}

SceneObject CardTooltipManager::Parent() const {
    return menuParent ? menuParent : App::OverlayParent();
}

void CardTooltipManager::OpenStatusEffectTooltip(const std::vector<const CardEffectType*>& cardEffects) {
    Instantiate<EffectTooltip>(*effectTooltipTemplate, Parent())->InitializeForPlayerCard(cardEffects);
}

void CardTooltipManager::OpenStatusEffectTooltipWithStates(
    const std::vector<std::shared_ptr<StatusEffectState>>& statusStates, int startingIndex) {
    Instantiate<EffectTooltip>(*effectTooltipTemplate, Parent())
        ->InitializeForStatusEffects(statusStates, startingIndex);
}

void CardTooltipManager::OpenIntentTooltip(const Sprite& icon, const std::string& title,
                                           const std::string& description) {
    Instantiate<Tooltip>(*tooltipTemplate, Parent())->InitializeIntentTooltip(icon, title, description);
}

void CardTooltipManager::OpenAdrenalineTooltip() {
    Instantiate<Tooltip>(*tooltipTemplate, Parent())->InitializeAdrenalineTooltip();
}

}  // namespace Tessal
