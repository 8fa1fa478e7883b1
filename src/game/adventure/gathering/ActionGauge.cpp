/*
 * Runs a timing gauge: a caret sweeps back and forth over a bar, and a strike scores when the
 * caret stands inside a randomly placed zone. The gauge builds the zones from its gathering data
 * and tests them against the caret's current offset. A strike event stops the caret, which later
 * fades, returns to the start and sweeps again unless that strike was the last. Initialize has to
 * come before zones are generated, since they take their sprite from the stored data.
 */
#include "game/adventure/gathering/ActionGauge.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {
namespace {

constexpr float QuickFade = 0.25f;
constexpr float SlowFade = 0.5f;
constexpr float SlowestSweep = 1.5f;
constexpr float SweepSpeedUp = 0.75f;
constexpr float ZoneMargin = 0.05f;
constexpr int PlacementTries = 20;
constexpr float WideZoneChance = 0.4f;

const std::vector<std::string> ResultWords = {"Whoops!", "Good!", "Awesome!", "Epic!"};

// Clamps to the last entry, so bonus 4 with four words gives index 3, "Epic!". An empty list makes
// the index -1, and at() throws.
template <class T>
const T& ForBonus(const std::vector<T>& list, int bonus) {
    return list.at(std::min(bonus, Count(list) - 1));
}

}  // namespace

TESSAL_COMPONENT(StrikeZone);
TESSAL_COMPONENT(ActionCaret);
TESSAL_COMPONENT(ActionGauge);

void StrikeZone::Initialize(const Sprite& sprite, float percentWidth, int zoneBonus) {
    bonus = zoneBonus;
    image.SetSprite(sprite);
    self.Set("bonus", bonus);
    self.SetWidth(self.Parent().Size().x * percentWidth);
    self.SetAlpha(0);
    // The delay lets the zones being replaced fade out first.
    self.FadeTo(1, QuickFade).SetDelay(QuickFade);
    bonusText.SetText(fmt::format("{}x", bonus + 1));
}

void StrikeZone::SetPosition(float x) {
    setX = x;
    self.SetOffset({x, 0});
}

// Trims 5% of the width from both ends: a zone at 200 that is 100 wide scores from 205 to 295,
// inclusive.
bool StrikeZone::Scores(float x) const {
    const float margin = ZoneMargin * Width();
    Log::Debug("buffer: {}, caretX: {} position: {} zoneWidth: {}", margin, x, setX, Width());
    return setX + margin <= x && x <= setX + Width() - margin;
}

void StrikeZone::Activate() {
    image.PropertyTo("shine", 1, SlowFade).SetEase(Ease::Linear);
}

void StrikeZone::FadeAndDestroy() {
    self.FadeTo(0, QuickFade);
    // Slightly longer than QuickFade, so the fade finishes before the object goes.
    Destroy(0.26f);
}

void ActionCaret::OnCreate() {
    SetSpeed(0);
    Subscribe(AdventureEvents::OnGatheringStrike, &ActionCaret::OnStrike);
}

// 0 gives 1.5 seconds per crossing and 1 gives 0.75. A sweep already running keeps its duration;
// the next StartMoving picks up the new one.
void ActionCaret::SetSpeed(float percentOfMax) {
    moveDuration = SlowestSweep - SweepSpeedUp * percentOfMax;
}

Routine ActionCaret::StartMoving(float delay) {
    co_await Seconds(delay);
    sweep = self.OffsetTo({self.Parent().Size().x, 0}, moveDuration)
                .SetEase(Ease::InOutCubic)
                .SetLoops(Tween::Forever, LoopType::Yoyo)
                // Where it is when the player strikes decides the strike.
                .RunsUnderCover();
    AdventureEvents::FireActionCaretMovementStart();
}

void ActionCaret::OnStrike(bool lastStrike) {
    sweep.Kill();
    if (!lastStrike) StartRoutine(ResetPosition());
}

Routine ActionCaret::ResetPosition() {
    co_await Seconds(2.5f);
    AdventureEvents::FireActionCaretFade();
    // Runs alongside the fades below: its 0.5 second wait covers the 0.25 second fade-out, so the
    // caret is back at zero before the new sweep starts from there.
    StartRoutine(StartMoving(2 * QuickFade));
    co_await self.FadeTo(0, QuickFade);
    self.SetOffset({});
    self.FadeTo(1, QuickFade);
}

float ActionGauge::GetWidth(int bonus) {
    switch (bonus) {
        case 1: return 0.4f;
        case 2:
        case 3: return 0.25f;
        case 4: return 0.185f;
        default: throw std::logic_error(fmt::format("No width for bonus: {}", bonus));
    }
}

void ActionGauge::Initialize(const GatheringData& gatheringData) {
    // Keeps a pointer, not a copy, so the data must outlive every later call that generates zones.
    data = &gatheringData;
    self.SetAlpha(0);
    barImage.SetSprite(data->bar);
    needleImage.SetSprite(data->needle);
    GenerateStrikeZones(false);
    strikeText.SetAlpha(0);
}

void ActionGauge::Show(float duration, float delay) {
    self.FadeTo(1, duration).SetDelay(delay);
    // The caret holds still until the gauge has fully faded in.
    caret->StartRoutine(caret->StartMoving(duration + delay));
}

void ActionGauge::Hide(bool instant) {
    if (instant) return self.SetAlpha(0);
    self.FadeTo(0, SlowFade);
}

void ActionGauge::GenerateStrikeZones(bool moreThanOneZone) {
    // Emptying the list first keeps outgoing zones from blocking the placement of new ones.
    for (const Ref<StrikeZone>& zone : std::exchange(strikeZones, {})) zone->FadeAndDestroy();
    AddStrikeZone(1);
    if (moreThanOneZone) AddStrikeZone(Random::Value() < WideZoneChance ? 2 : 4);
    StartRoutine(SyncStrikeZoneText());
}

// Tries random spots that keep the zone inside the container and off the others. After 20 failures
// the zone is dropped, so a request for two zones can leave just one.
void ActionGauge::AddStrikeZone(int bonus) {
    const Ref<StrikeZone> zone = Instantiate<StrikeZone>(strikeZoneContainer);
    zone->Initialize(data->strikeZone, GetWidth(bonus), bonus);
    for (int attempt = 0; attempt < PlacementTries; ++attempt) {
        const float x = Random::Range(0.f, strikeZoneContainer.Size().x - zone->Width());
        if (Any(strikeZones, [&](const Ref<StrikeZone>& other) { return other->Overlaps(x, zone->Width()); })) continue;
        zone->SetPosition(x);
        strikeZones.push_back(zone);
        return;
    }
    zone->Destroy();
}

Routine ActionGauge::SyncStrikeZoneText() {
    co_await EndOfFrame();
    std::vector<Text> labels;
    for (const Ref<StrikeZone>& zone : strikeZones) labels.push_back(zone->bonusText);
    Extensions::SyncTextSizes(labels);
}

// Null when the caret is in no zone's scoring range.
Ref<StrikeZone> ActionGauge::GetStrikeZoneUnderCaret() const {
    return FirstOrNull(strikeZones, [&](const Ref<StrikeZone>& zone) { return zone->Scores(caret->X()); });
}

void ActionGauge::CreateText(int bonus) {
    strikeText.Set("bonus", bonus);
    strikeText.SetText(ForBonus(ResultWords, bonus));
    strikeText.SetScale(0);
    strikeText.FadeTo(1, SlowFade);
    // Gone after 2.5 seconds, the same time the caret waits before resetting.
    strikeText.FadeTo(0, SlowFade).SetDelay(2);
    strikeText.ScaleTo(1, SlowFade).SetEase(Ease::OutBack);
}

void ActionGauge::PlayStrikeSound(int bonus) {
    AudioEvents::FirePlaySfx(ForBonus(*strikeSfx, bonus), 0);
}

}  // namespace Tessal
