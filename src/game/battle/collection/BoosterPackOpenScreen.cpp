#include "game/battle/collection/BoosterPackOpenScreen.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"

namespace Tessal {

TESSAL_COMPONENT(BoosterPackCard);
TESSAL_COMPONENT(BoosterPackOpenScreen);

namespace {

constexpr float ScreenFadeSeconds = 0.5f;
constexpr float FirstCardDelay = 0.75f;
constexpr float NextCardDelay = 0.3f;
constexpr float CloseDelay = 0.1f;

constexpr float RiseSeconds = 0.75f;
/// A quarter of a world unit.
constexpr float BobHeight = 25;
constexpr float BobSeconds = 2;
constexpr float ShakeSeconds = 1.25f;
constexpr float RarityTextDelay = 1.45f;

}  // namespace

void BoosterPackCard::OnCreate() {
    button.OnTap(this, &BoosterPackCard::OnClick);
}

void BoosterPackCard::Initialize(const CardData* cardData) {
    playerCardData = &dynamic_cast<const PlayerCardData&>(*cardData);
    self.SetAlpha(0);
    self.SetOffset({0, -offsetY});
    baseCardView->Initialize(cardData);
    baseCardView->ShowSide(BaseCardView::CardSide::Back);
    baseCardView->ShowHeroCardBack(heroCardBack);

    const int rarity = static_cast<int>(playerCardData->rarity);
    rarityText.SetText(rarityNames->at(rarity));
    self.Set("rarity", rarity);
}

void BoosterPackCard::Show() {
    AudioEvents::FirePlaySfx(sfxShow, 0);
    self.FadeTo(1, RiseSeconds);
    self.OffsetTo({}, RiseSeconds).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        self.OffsetTo({0, BobHeight}, BobSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
        readyToFlip = true;
    });
}

void BoosterPackCard::OnClick() {
    Log::Debug("CLICK! readyToFlip: {} flipped: {}", readyToFlip, flipped);
    if (!readyToFlip) return;
    std::exchange(flipped, true) ? baseCardView->ShowTooltip() : Reveal();
}

void BoosterPackCard::Reveal() {
    AudioEvents::FirePlaySfx(sfxClick, 0);
    baseCardView->ShowGlow(playerCardData->rarity);
    baseCardView->ShakeAndFlip(ShakeSeconds);
    baseCardView->ShowSunburst();
    baseCardView->glowBack.FadeTo(1, 0.5f).SetDelay(0.1f);
    CampEvents::FireBoosterPackCardFlip();
    rarityPlate.FadeTo(1, 0.25f).SetDelay(RarityTextDelay);
    AudioEvents::FirePlaySfx(sfxReveal->at(static_cast<int>(playerCardData->rarity)), ShakeSeconds);
}

void BoosterPackCard::StopAnimations() const {
    self.KillTweens();
    baseCardView->glowBack.KillTweens();
}

void BoosterPackOpenScreen::OnCreate() {
    continueButton.OnTap(this, &BoosterPackOpenScreen::Close);
    Subscribe(CampEvents::OnBoosterPackCardFlip, &BoosterPackOpenScreen::EnableButton);
}

void BoosterPackOpenScreen::Initialize(const std::vector<const CardData*>& chosenCards) {
    cg.SetAlpha(0);
    cg.FadeTo(1, ScreenFadeSeconds);
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->Initialize(chosenCards.at(i));
        DelaySeconds(FirstCardDelay + NextCardDelay * static_cast<float>(i), [card = cards[i]] { card->Show(); });
    }
}

void BoosterPackOpenScreen::EnableButton() {
    continueButton.SetActive(++cardsFlipped >= Count(cards));
}

void BoosterPackOpenScreen::Close() {
    AudioEvents::FirePlayCloseSfx();
    CampEvents::FireBoosterPackComplete();
    for (const auto& card : cards) card->StopAnimations();
    Destroy(CloseDelay);
}

}  // namespace Tessal
