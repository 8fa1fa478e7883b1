#include "game/battle/collection/BoosterPack.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/services/Analytics.h"
#include "game/onboarding/tutorials/TutorialArrow.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/Inventory.h"

namespace Tessal {

TESSAL_COMPONENT(BoosterPack);
TESSAL_COMPONENT(BoosterPacksView);

namespace {

using Milestone = Milestones::Milestone;

constexpr int MaxRedraws = 2;
constexpr float FadeDelay = 0.15f;
constexpr float FadeSeconds = 0.25f;

CardLibrary& Library() {
    return *App::CurCardAdventure()->cardLibrary;
}

bool IsOwned(const CardData* card) {
    return Library().HasCard(card->id);
}

bool IsOffered(const BoosterPackData& pack) {
    const auto adventure = App::CurCardAdventure();
    const QuestData* quest = pack.questCompletionPrereq;
    return adventure->milestones->IsMilestoneComplete(pack.milestonePrereq) &&
           (!quest || adventure->questLog->QuestIsCompleted(quest->id));
}

}  // namespace

void BoosterPack::OnCreate() {
    button.OnTap(this, &BoosterPack::BuyPack);
    viewButton.OnTap(this, [this] { CampEvents::FireBoosterPackView(data); });
    Subscribe(CampEvents::OnBoosterPackComplete, &BoosterPack::Refresh);
}

void BoosterPack::Initialize(const BoosterPackData* packData) {
    data = packData;
    packImage.SetSprite(data->sprite);
    packName.SetText(data->packName);
    button.SetText(std::to_string(data->FinalCost()));
    Refresh();
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds).SetDelay(FadeDelay);
    if (data->isTutorialBoosterPack &&
        !App::CurCardAdventure()->milestones->IsMilestoneComplete(Milestone::BoosterPackBought)) {
        Log::Debug("Showing arrow");
        tutorialArrow->Show();
    }
}

void BoosterPack::Refresh() {
    const int owned = Library().GetNumCardsOwned(data->cards);
    cardsCollected.SetText(fmt::format("Cards Collected: {}/{}", owned, data->cards.size()));
    cardsCollected.SetColor(owned == Count(data->cards) ? App::Colors::CorrectLight : App::Colors::White);

    const bool affordable = App::CurCardAdventure()->inventory->GetNumGold() >= data->FinalCost();
    button.SetInteractable(affordable);
    button.SetTextColor(affordable ? App::Colors::White : App::Colors::IncorrectLight);
}

void BoosterPack::BuyPack() {
    AudioEvents::FirePlaySfx(sfxBuyPack, 0);
    button.SetInteractable(false);
    const std::vector<const CardData*> cards = ChooseCards(*data);
    SavePurchase(data->FinalCost(), cards);
    CampEvents::FireBoosterPackOpen(data, cards);
    tutorialArrow->Hide();
    TrackPackPurchase();
}

std::vector<const CardData*> BoosterPack::ChooseCards(const BoosterPackData& packData) {
    std::vector<const CardData*> cards;
    if (!Library().HasAllCards(packData.firstPackCards)) Append(cards, packData.firstPackCards);
    while (Count(cards) < CardsPerPack) cards.push_back(ChooseCard(packData));

    if (!packData.guaranteeNewCards || Library().HasAllCards(packData.cards)) return cards;
    for (int redraws = 0; redraws < MaxRedraws && All(cards, IsOwned); ++redraws) {
        Log::Debug("No new cards, picking again.");
        cards.front() = ChooseCard(packData);
    }
    return cards;
}

const CardData* BoosterPack::ChooseCard(const BoosterPackData& packData) {
    return packData.GetCardOfRarity(packData.RollRarity());
}

void BoosterPack::SavePurchase(int cost, const std::vector<const CardData*>& cards) const {
    const auto adventure = App::CurCardAdventure();
    adventure->inventory->RemoveGold(cost);
    for (const CardData* card : cards) adventure->cardLibrary->AddCard(card->id);
    adventure->milestones->SetMilestoneComplete(Milestone::BoosterPackBought);
}

void BoosterPack::TrackPackPurchase() const {
    const int remaining = Count(data->cards) - Library().GetNumCardsOwned(data->cards);
    Analytics::LogEventDetailed(
        "boosterPackPurchased",
        {{"storyLevel", App::AdventurerLevel()}, {"thingId", data->id}, {"numRemaining", remaining}});
}

void BoosterPacksView::Initialize() {
    for (const BoosterPackData* pack : App::assets->CurGame()->boosterPacks) {
        if (IsOffered(*pack)) Instantiate<BoosterPack>(boosterPackContainer)->Initialize(pack);
    }
}

}  // namespace Tessal
