/*
 * Fills a card's pictures and texts from its BattleCardState and animates its flips, glow and
 * sunburst. Initialize stores the state, draws it and shows one side; from then on OnUpdate
 * redraws when the state reports changed modifiers. Both faces exist at all times, and the hidden
 * one is squeezed to zero width. curSide names the face that is up, and ShowSide and Flip are what
 * change it, so both Initialize calls must come before anything that reads cardState.
 */
#include "game/battle/cards/BaseCardView.h"

#include "base/Strings.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(BaseCardView);

namespace {

constexpr float HalfFlipSeconds = 0.1f;
constexpr float SpinDrop = 50;
constexpr float ShakeStrength = 15;
constexpr int ShakeVibrato = 22;

constexpr float BurstGrowSeconds = 1.05f;
constexpr float BurstHoldSeconds = 0.3f;
constexpr float BurstFadeSeconds = 0.35f;

Color GlowColor(CardData::CardRarity rarity) {
    switch (rarity) {
        case CardData::CardRarity::Uncommon: return App::Colors::cardUncommon;
        case CardData::CardRarity::Rare: return App::Colors::cardRare;
        case CardData::CardRarity::Epic: return App::Colors::cardEpic;
        // A white glow at full strength drowns the card's face and its name below it.
        default: return {App::Colors::cardCommon.r, App::Colors::cardCommon.g, App::Colors::cardCommon.b, 0.5f};
    }
}

}  // namespace

void BaseCardView::Initialize(std::shared_ptr<BattleCardState> state, CardSide startingSide) {
    cardState = std::move(state);
    SyncViewWithData();
    ShowSide(startingSide);
}

void BaseCardView::Initialize(const CardData* card) {
    Initialize(std::make_shared<BattleCardState>(card, App::AdventurerLevel()), CardSide::Front);
}

void BaseCardView::OnUpdate() {
    // The exchange clears the flag as it reads it, so one change causes one redraw and not one per
    // frame.
    if (cardState && std::exchange(cardState->modifiersUpdated, false)) SyncViewWithData();
}

void BaseCardView::SyncViewWithData() {
    const CardData& card = *cardState->cardData;
    titleText.SetText(card.cardName);
    // No-break spaces keep a count on the line of its status.
    descriptionText.SetText(Strings::ReplaceAll(cardState->GetCardDescription(), " × ", "\u00A0×\u00A0"));
    illustration.SetSprite(card.icon);
    self.Set("iconColor", card.iconColor);
    self.Set("skyColor", card.color);
    // A card without a type keeps the pictures that the view already has.
    if (card.cardType) {
        frontBgImage.SetSprite(card.cardType->cardFront);
        backBgImage.SetSprite(card.cardType->cardBack);
        bannerImage.SetSprite(card.cardType->cardBanner);
    }
    if (cardState->IsPlayerCard()) InitializePlayerCard(*cardState->playerCardData);
}

void BaseCardView::InitializePlayerCard(const PlayerCardData& card) {
    // A wound has its own ring whatever its rarity. Otherwise the rarity's value is the index, so
    // rarityRings must follow the order of CardRarity; at() throws when the list is too short.
    rarityRing.SetSprite(card.IsWound() ? *woundRing : rarityRings->at(static_cast<int>(card.rarity)));
    energyText.SetText(cardState->TotalEnergyCost());
    energyText.SetColor(GetModifierColor(cardState->energyModifier));
    adrenalineText.SetText(cardState->TotalAdrenalineCost());
    adrenalineText.SetColor(GetModifierColor(cardState->adrenalineModifier));
    // The card's own adrenalineUsed decides this, not the modified total, so a change of modifiers
    // does not show or hide the cost.
    adrenalineContainer.SetActive(card.adrenalineUsed > 0);
    backwardsAdrenalineContainer.SetActive(card.adrenalineUsed > 0);
}

// A cost raised by 1 shows in IncorrectPale, one lowered by 1 in CorrectPale, an unchanged one in
// White.
Color BaseCardView::GetModifierColor(int modifier) {
    return modifier > 0 ? App::Colors::IncorrectPale : modifier < 0 ? App::Colors::CorrectPale : App::Colors::White;
}

void BaseCardView::ShowSide(CardSide side) {
    curSide = side;
    for (const CardSide each : {CardSide::Front, CardSide::Back}) {
        // Stops a flip that is still running, which would otherwise go on changing the scale set
        // here.
        Face(each).KillTweens();
        Face(each).SetScale({each == side ? 1.f : 0.f, 1});
    }
}

// curSide changes at once, so FrontSideUp() already answers for the new side while the old one is
// still closing.
void BaseCardView::Flip() {
    const SceneObject& leaving = Face(curSide);
    curSide = FrontSideUp() ? CardSide::Back : CardSide::Front;
    leaving.KillTweens();
    leaving.ScaleXTo(0, HalfFlipSeconds);
    // The delay holds the new face back until the old one has closed, so the whole flip takes 0.2
    // seconds.
    Face(curSide).ScaleXTo(1, HalfFlipSeconds).SetDelay(HalfFlipSeconds);
}

// Turn and move last as long as the two halves of the flip. The move starts from the current
// height, so calls should alternate: from y 200, true leads to 150 and false back to 200.
void BaseCardView::SpinFlip(bool flipHorizontal) {
    Flip();
    self.RotateTo(flipHorizontal ? 90 : 0, 2 * HalfFlipSeconds);
    self.MoveLocalYTo(self.LocalPosition().y + (flipHorizontal ? -SpinDrop : SpinDrop), 2 * HalfFlipSeconds);
}

// The side changes only when the shake is over, so curSide keeps its old value for the whole
// duration.
void BaseCardView::ShakeAndFlip(float duration) {
    self.ShakePosition({ShakeStrength, ShakeStrength}, duration, ShakeVibrato)
        .SetEase(Ease::InCubic)
        .OnComplete(this, &BaseCardView::Flip);
}

void BaseCardView::ShowGlow(CardData::CardRarity rarity) {
    glowFront.SetActive(true);
    glowBack.SetActive(true);
    InitializeSunburst(rarity);
}

void BaseCardView::InitializeSunburst(CardData::CardRarity rarity) {
    if (sunBurst) sunBurst.SetActive(true);
    SetGlowColour(rarity);
}

void BaseCardView::SetGlowColour(CardData::CardRarity rarity) {
    for (const Image& glow : {glowFront, glowBack, sunBurst}) {
        if (glow) glow.SetColor(GlowColor(rarity));
    }
    // Comes after the loop because SetColor brings an alpha of its own, which would make the
    // back's glow visible again.
    glowBack.SetAlpha(0);
}

// Grows to 0.75 in 1.05 seconds, holds for 0.3, then swells to 1.25 while it fades, and is
// destroyed after 1.7 seconds in all. A card without a sunburst is left alone.
void BaseCardView::ShowSunburst() {
    if (!sunBurst) return;
    constexpr float FadeDelay = BurstGrowSeconds + BurstHoldSeconds;
    sunBurst.SetAlpha(1);
    sunBurst.SetScale(0);
    sunBurst.ScaleTo(0.75f, BurstGrowSeconds).SetEase(Ease::OutBack);
    sunBurst.ScaleTo(1.25f, BurstFadeSeconds).SetEase(Ease::OutBack).SetDelay(FadeDelay);
    sunBurst.FadeTo(0, BurstFadeSeconds).SetDelay(FadeDelay).OnComplete(this, [this] { sunBurst.Destroy(); });
}

void BaseCardView::ShowTooltip() const {
    const auto effects = cardState->cardEffects->AllEffectsWithCardTooltips();
    if (!effects.empty()) AdventureEvents::FireOpenStatusEffectTooltip(effects);
}

}  // namespace Tessal
