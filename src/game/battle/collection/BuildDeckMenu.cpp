/*
 * Builds one row for each distinct card owned, lets the player change how many copies go into the
 * deck, and writes the result back only on Save. AggregateCardData merges library and deck into
 * rows, and each DeckCardView then owns its row. A tap on add or remove changes that row and fires
 * OnDeckCardEdit, which makes the menu recount the deck from its views and allow or block saving.
 * The quick-draw choice stands apart from this: it goes straight into the stored deck.
 */
#include "game/battle/collection/BuildDeckMenu.h"

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/collection/QuickDrawContainer.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/devtools/DebugTool.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_COMPONENT(DeckCardView);
TESSAL_COMPONENT(BuildDeckMenu);

namespace {

constexpr float CardFadeDelay = 0.15f;
constexpr float CardFadeSeconds = 0.5f;
constexpr float MenuFadeDelay = 0.1f;
constexpr float MenuFadeSeconds = 0.25f;

CardLibrary& Library() {
    return *App::CurCardAdventure()->cardLibrary;
}

/// In the order of their first copies. A copy of a card that the game no longer has is left out.
std::vector<CardSummaryData> AggregateCardData(const CardLibrary& library) {
    std::vector<CardSummaryData> rows;
    // The pointer returned leads into `rows`, so it holds only until the next push_back. Each use
    // below is over before then.
    const auto rowOf = [&rows](int id) {
        return FindIf(rows, [id](const CardSummaryData& row) { return row.cardState->id == id; });
    };
    // Library ids 7, 4, 7 with one 7 in the deck give two rows: card 7 with 2 owned and 1 in the
    // deck, then card 4 with 1 owned and 0 in the deck.
    for (const auto& copy : library.allCards) {
        if (CardSummaryData* row = rowOf(copy->id)) {
            ++row->quantityInLibrary;
        } else if (const PlayerCardData* card = copy->Data()) {
            rows.push_back({.cardState = copy, .cardData = card, .quantityInLibrary = 1});
        }
    }
    // This pass must come second, because a deck copy counts only towards a row that exists. One
    // without a row is passed over, and so drops out of the deck at the next save.
    for (const auto& copy : library.deck->cards) {
        if (CardSummaryData* row = rowOf(copy->id)) ++row->quantityInDeck;
    }
    return rows;
}

}  // namespace

void DeckCardView::OnCreate() {
    addButton.OnTap(this, &DeckCardView::ChangeQuantity, 1);
    removeButton.OnTap(this, &DeckCardView::ChangeQuantity, -1);
    cardButton.OnTap(this, [this] { card->ShowTooltip(); });
    Subscribe(CampEvents::OnDeckBuildModeActive, [this] { buildControls.SetActive(true); });
}

// The card stays invisible until DelayShow starts its fade.
void DeckCardView::Initialize(CardSummaryData summary) {
    cardSummaryData = std::move(summary);
    cg.SetAlpha(0);
    card->Initialize(cardSummaryData.cardData);
    UpdateQuantity();
}

void DeckCardView::DelayShow(float delay) {
    cg.FadeTo(1, CardFadeSeconds).SetDelay(delay);
}

// Nothing is clamped here: the quantity stays between 0 and the number owned because
// UpdateQuantity disables the button that would leave that range. The event comes last, so that
// the menu's recount sees the new number.
void DeckCardView::ChangeQuantity(int change) {
    cardSummaryData.quantityInDeck += change;
    UpdateQuantity();
    CampEvents::FireDeckCardEdit();
}

void DeckCardView::UpdateQuantity() {
    const int inDeck = cardSummaryData.quantityInDeck;
    quantityText.SetText(fmt::format("{} / {}", inDeck, cardSummaryData.quantityInLibrary));
    addButton.SetInteractable(inDeck < cardSummaryData.quantityInLibrary);
    removeButton.SetInteractable(inDeck > 0);
    self.Set("inDeck", inDeck > 0);
}

void BuildDeckMenu::OnCreate() {
    saveButton.OnTap(this, &BuildDeckMenu::Save);
    closeButton.OnTap(this, &BuildDeckMenu::Close);
    Subscribe(CommonEvents::OnRadioButtonSelect, &BuildDeckMenu::OnRadioButtonSelect);
    Subscribe(CommonEvents::OnStartAutoScroll, &BuildDeckMenu::ScrollToEnd);
    Subscribe(CampEvents::OnDeckCardEdit, &BuildDeckMenu::OnDeckCardEdit);
    Subscribe(CampEvents::OnQuickDrawSelect, &BuildDeckMenu::InitializeQuickDraw);
}

void BuildDeckMenu::Initialize() {
    for (CardSummaryData& row : AggregateCardData(Library())) {
        const auto& view = cardViews.emplace_back(Instantiate<DeckCardView>(cardsContainer));
        view->Initialize(std::move(row));
        view->DelayShow(CardFadeDelay);
    }
    // The rows must exist by now: the count is summed from them, and the event below shows the
    // edit buttons only on rows already subscribed to it.
    OnDeckCardEdit();
    CampEvents::FireDeckBuildModeActive();
    allCardsButton->Select(true);
    InitializeQuickDraw();
    cg.SetAlpha(0);
    cg.FadeTo(1, MenuFadeSeconds).SetDelay(MenuFadeDelay);
}

int BuildDeckMenu::CardsInDeckCount() const {
    int count = 0;
    for (const auto& view : cardViews) count += view->cardSummaryData.quantityInDeck;
    return count;
}

// Both limits are allowed sizes: 15 and 20 cards can be saved, while 14 is too few and 21 too
// many.
void BuildDeckMenu::OnDeckCardEdit() {
    const int count = CardsInDeckCount();
    const bool tooMany = count > CardDeck::MAX_DECK_SIZE;
    const bool tooFew = count < CardDeck::MIN_DECK_SIZE;
    cardsInDeckText.SetText(fmt::format("{}/{}", count, CardDeck::MAX_DECK_SIZE));
    cardsInDeckText.SetColor(tooMany  ? App::Colors::IncorrectLight
                             : tooFew ? App::Colors::WarningLight
                                      : App::Colors::CorrectPale);
    saveButton.SetInteractable(!tooMany && !tooFew);
}

// Selections in other radio groups arrive here too, hence the group check. Visibility is worked
// out only on a selection, so a card reduced to zero copies stays in view until the next one.
void BuildDeckMenu::OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent) {
    if (*button->groupId != "deck-view") return;
    const bool showAll = *button->buttonId == "all";
    for (const auto& view : cardViews) view->self.SetActive(showAll || view->cardSummaryData.quantityInDeck > 0);
    if (!silent) AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void BuildDeckMenu::InitializeQuickDraw() {
    const int id = Library().deck->quickDrawId;
    const bool unlocked = QuickDrawContainer::IsQuickDrawUnlocked(id);
    quickDraw->self.SetActive(unlocked);
    // Past this point the recipe is known to exist, so the lookup below can be dereferenced.
    if (!unlocked) return;
    quickDraw->Initialize(
        QuickDrawContainer::QuickDrawRecipe(id)->quickDrawAbility, QuickDrawContainer::ViewType::Equipped,
        [this](QuickDrawContainer&) { Instantiate<QuickDrawSelectScreen>(fullScreenParent)->Initialize(); });
}

void BuildDeckMenu::ScrollToEnd(float delay) {
    // Calling back() on an empty vector is undefined.
    if (cardViews.empty()) return;
    const DebugTool& tool = DebugTool::Instance;
    const float end = Extensions::GetSnapToPositionToBringChildIntoView(scrollRect, cardViews.back()->self);
    scrollRect.ScrollTo(end, tool.autoScrollDuration).SetEase(tool.autoScrollEase).SetDelay(delay);
}

// A row adds its single record as many times as its quantity: 3 copies become three pointers to
// one CardState, and 0 adds nothing. The quantity must not be negative, since insert takes the
// count as an unsigned size.
void BuildDeckMenu::Save() {
    CardStates cards;
    for (const auto& view : cardViews) {
        cards.insert(cards.end(), view->cardSummaryData.quantityInDeck, view->cardSummaryData.cardState);
    }
    Library().deck->Reset(std::move(cards));
    Close();
}

void BuildDeckMenu::Close() {
    AudioEvents::FirePlayBackSfx();
    CampEvents::FireDeckBuildingClose();
    Destroy();
}

}  // namespace Tessal
