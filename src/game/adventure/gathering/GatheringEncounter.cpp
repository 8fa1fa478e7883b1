/*
 * Runs a gathering game from the hero's entrance to the loot banner. Each tap on the button
 * becomes a strike, which reads the zone under the needle, and the zone's bonus sets the swing,
 * the sounds, the amount of loot and the shake. The visible results follow in routines timed to
 * the swing, while the counters change at once. After the last strike EndEncounter clears the
 * stage and opens the banner, whose end reports the encounter as won.
 */
#include "game/adventure/gathering/GatheringEncounter.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/gathering/ActionGauge.h"
#include "game/adventure/gathering/Gatherer.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/hero/HeroData.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

/// From the tap until the hero starts to swing.
constexpr float WindUp = 0.6f;
/// How long before the impact its sound starts.
constexpr float SoundLead = 0.275f;
constexpr float FlightSeconds = 1.5f;

}  // namespace

TESSAL_COMPONENT(GatheringLoot);
TESSAL_COMPONENT(GatheringEncounter);

void GatheringLoot::Initialize(const Sprite& sprite) {
    self.As<Image>().SetSprite(sprite);
    self.SetScale(0);
}

// All motions of a piece share its delay, so it stays at scale 0 until its turn. The piece with
// index 2 starts after 0.03 seconds, rises to 3.55 and fades during the second half of its flight.
void GatheringLoot::Show(int index) {
    const float delay = 0.015f * static_cast<float>(index);
    self.MoveLocalXTo(Random::Range(0.8f, 1.2f) * -2.875f, FlightSeconds).SetDelay(delay);
    self.MoveLocalYTo(2.75f + 0.4f * static_cast<float>(index), FlightSeconds).SetEase(Ease::OutQuint).SetDelay(delay);
    self.ScaleTo(0.5f, 0.15f).SetDelay(delay);
    self.RotateTo(static_cast<float>(Random::Range(50, 200)), FlightSeconds).SetDelay(delay);
    self.FadeTo(0, FlightSeconds / 2).SetDelay(delay + FlightSeconds / 2);
}

void GatheringEncounter::OnCreate() {
    strikeButton.OnTap(this, &GatheringEncounter::Strike);
    // Strike switches the button off and the needle's next start switches it on again, which
    // allows one strike for each sweep.
    Subscribe(AdventureEvents::OnActionCaretMovementStart, [this] { strikeButton.SetInteractable(true); });
    Subscribe(AdventureEvents::OnActionCaretFade, [this] { actionGauge->GenerateStrikeZones(true); });
    Subscribe(CommonEvents::OnBannerScreenEnd, [] { AdventureEvents::FireEncounterComplete(true); });
}

void GatheringEncounter::Initialize(GatheringType gatheringType, const Sprite& background,
                                    const LootDropList& goalLoot) {
    data = &GatheringData::Of(gatheringType);
    customLoot = goalLoot;
    strikeButton.SetInteractable(false);
    actionGauge->Initialize(*data);
    bgTop.SetSprite(background);
    numStrikes = Random::Range(5, 7);
    InitializeGatheringObjects();

    // Read after InitializeGatheringObjects, which sets the pictures' offsets. The hero arrives
    // after 2 seconds, or 2.35 on a tablet, before the gauge begins to show at 2.5.
    const float targetX = gatheringObjects.front().Position().x - data->gatheringOffsetX - 0.5f;
    gatherer->Initialize(gatheringType, data->toolSkin, targetX, App::IsTablet() ? 1.35f : 1, 1);
    actionGauge->Show(0.5f, 2.5f);
    AudioEvents::FirePlayNewBgm(bgm, 0.5f);
}

void GatheringEncounter::InitializeGatheringObjects() {
    for (int stage = 0; stage < GatheringData::Stages; ++stage) {
        const Image& holder = gatheringObjects.at(stage);
        holder.SetSprite(data->gatheringObject[stage]);
        holder.SetOffset({0, data->gatheringPosY});
        holder.SetAlpha(stage == 0 ? 1 : 0);
    }
}

void GatheringEncounter::Strike() {
    const bool lastStrike = ++curStrike >= numStrikes;
    AdventureEvents::FireGatheringStrike(lastStrike);
    strikeButton.SetInteractable(false);

    int bonus = 0;
    if (const Ref<StrikeZone> zone = actionGauge->GetStrikeZoneUnderCaret()) {
        zone->Activate();
        bonus = zone->bonus;
        ++successfulStrikes;
    }

    const HitAnimation& swing = gatherer->GetStrikeAnimation(bonus);
    gatherer->StartStrike(swing.animName, WindUp);
    // A miss still yields one piece from the kind's table. With a hitTime of 0.4 the loot flies 1
    // second after the tap, and the sound below starts at 0.725.
    StartRoutine(HitGatheringObject(bonus + 1, WindUp + swing.hitTime));
    AudioEvents::FirePlaySfx(data->sfxHit[GatheringData::ResultClass(bonus)], WindUp + swing.hitTime - SoundLead);
    actionGauge->CreateText(bonus);
    actionGauge->PlayStrikeSound(bonus);

    if (lastStrike) {
        StartRoutine(EndEncounter(2.5f));
    } else {
        // Hits speed the needle up and misses leave it as it was. With six strikes it goes from
        // 1/6 before a hit to 4/6 after three. The last strike never gets here, so the value
        // cannot pass 1.
        actionGauge->caret->SetSpeed(static_cast<float>(successfulStrikes + 1) / static_cast<float>(numStrikes));
    }
}

Routine GatheringEncounter::HitGatheringObject(int numLoot, float delay) {
    co_await Seconds(delay);
    SpawnLoot(numLoot);

    const Image& current = gatheringObjects[gatheringObjectIndex];
    const float strength = std::min(static_cast<float>(numLoot + 1) * 0.075f, 3.f);
    co_await current.ShakePosition({strength, strength}, 0.25f, 20);

    const int stage = GetGatheringObjectIndex();
    if (std::exchange(gatheringObjectIndex, stage) == stage) co_return;
    current.FadeTo(0, 0.5f);
    gatheringObjects[stage].SetAlpha(1);
}

int GatheringEncounter::GetGatheringObjectIndex() const {
    // The halving rounds down. With five strikes the first shows stage 0, the second to fourth
    // stage 1 and the fifth stage 2, while with six the change to stage 1 comes at the third.
    return curStrike < numStrikes / 2 ? 0 : curStrike < numStrikes ? 1 : 2;
}

void GatheringEncounter::SpawnLoot(int number) {
    std::vector<LootInstance> loot = data->lootTable.GetLootComparatively(number);
    const std::vector<LootInstance> extra = customLoot.GetLootDrop(0);
    Log::Debug("Custom loot available: {}, adding: {}", customLoot.lootDrops.size(), extra.size());
    Append(loot, extra);

    // The goal's loot is appended first, so that one index runs through both draws and their
    // pieces fan out together.
    for (int i = 0; i < Count(loot); ++i) {
        const Ref<GatheringLoot> piece = Instantiate<GatheringLoot>(lootOrigin);
        piece->Initialize(loot[i].lootData->sprite);
        piece->Show(i);
    }
    Append(accumulatedLoot, loot);
}

Routine GatheringEncounter::EndEncounter(float delay) {
    // The banner opens 4.5 seconds after the last strike in all. The last hit must have landed by
    // then, because SpawnLoot adds to accumulatedLoot at the impact and not at the tap.
    co_await Seconds(delay);
    actionGauge->Hide(false);
    DelaySeconds(0.75f, [this] { gatherer->RunOut(); });
    AudioEvents::FirePlaySfx(sfxCheer, 0);
    DelaySeconds(2, [this] { ShowLootScreen(); });
    EncounterComplete();
}

void GatheringEncounter::ShowLootScreen() {
    const Ref<BannerScreen> banner = BannerScreen::Open(menuParent);
    banner->AddGotItemContent(accumulatedLoot, false, true);
    banner->StartContent();
}

}  // namespace Tessal
