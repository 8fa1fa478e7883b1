/*
 * Builds one row for each wave of an invasion and scrolls to the row that is next. Initialize
 * supplies the data and makes the rows, and each row reads the invasion's state from the log to
 * choose between ready, complete and locked. A row makes that choice once, when it is initialized,
 * and does not follow later changes. The battle button plays a sound and fires an event with the
 * invasion and wave id, leaving the rest to its listeners.
 */
#include "game/camp/invasions/InvasionMenu.h"

#include <cmath>

#include "game/adventure/world/InvasionData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/devtools/GameSettings.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {
namespace {

constexpr float RowFadeSeconds = 0.25f;
constexpr float RowFadeDelay = 0.15f;

}  // namespace

TESSAL_COMPONENT(InvasionMenu);
TESSAL_COMPONENT(WaveSummary);
TESSAL_COMPONENT(WaveEnemyIcon);

void InvasionMenu::OnCreate() {
    closeButton.OnTap(this, &InvasionMenu::Close);
}

void InvasionMenu::Initialize(const InvasionData* invasionData) {
    data = invasionData;
    GenerateWaves();
    AudioEvents::FirePlayOpenSfx();
}

void InvasionMenu::GenerateWaves() {
    // Rows are added from the last wave down while the numbers still count from 1: three waves
    // give Wave 3, Wave 2, Wave 1.
    for (int i = static_cast<int>(data->waves.size()) - 1; i >= 0; --i) {
        const Ref<WaveSummary> row = Instantiate<WaveSummary>(*waveTemplate, wavesParent);
        row->Initialize(data, data->waves[i]->id, i + 1);
        if (row->isNextWave) curWaveTransform = row->self;
    }
    StartRoutine(ScrollToCurrentWave());
}

Routine InvasionMenu::ScrollToCurrentWave() {
    // The rows were only just created, so the scroll target is computed after the frame ends and
    // the layout has been forced.
    co_await EndOfFrame();
    if (!curWaveTransform) co_return;
    Scenes::ForceLayout();
    scrollRect.SetScroll(Extensions::GetSnapToPositionToBringChildIntoView(scrollRect, curWaveTransform));
}

void InvasionMenu::Close() {
    AudioEvents::FirePlayCloseSfx();
    Destroy();
}

void WaveSummary::OnCreate() {
    battleButton.OnTap(this, &WaveSummary::StartWave);
}

void WaveSummary::Initialize(const InvasionData* invasion, int id, int waveNumber) {
    invasionData = invasion;
    waveId = id;
    // Adds a state to the log if the invasion has none, so the pointer is not null even before the
    // first battle.
    invasionState = App::CurCardAdventure()->invasionLog->GetInvasion(invasion->id);
    waveNumberText.SetText("Wave " + std::to_string(waveNumber));
    title.SetText(WaveData()->waveName);
    SetState(waveNumber);
    cg.SetAlpha(0);
    cg.FadeTo(1, RowFadeSeconds).SetDelay(RowFadeDelay);
}

const InvasionWaveData* WaveSummary::WaveData() const {
    return invasionData->GetWave(waveId);
}

void WaveSummary::SetState(int waveNumber) {
    const int completed = invasionState->NumWavesCompleted();
    // Waves are taken as won in order: with 2 completed, wave 3 is next, waves 1 and 2 are
    // complete and wave 4 is locked. Wave 3 is locked too until its date comes.
    isNextWave = waveNumber == completed + 1;
    // The setting is tested first, so it shows even completed waves as ready.
    if (App::settings->allInvasionWavesUnlocked || (invasionState->NextWaveReady() && isNextWave)) {
        SetActive();
    } else if (completed < waveNumber) {
        SetLocked(isNextWave);
        CreateEnemyIcons(false);
        return;
    } else {
        SetComplete();
    }
    CreateEnemyIcons(true);
    waveDescription.SetColor(Color{1, 1, 1, 1});
}

void WaveSummary::SetActive() {
    waveDescription.SetText("Ready to fight!");
    self.Set("state", "ready");
}

void WaveSummary::SetComplete() {
    completionBadge.SetActive(true);
    waveDescription.SetText("Complete");
    self.Set("state", "complete");
}

void WaveSummary::SetLocked(bool nextWave) {
    battleButton.SetInteractable(false, true);
    self.Set("state", "locked");
    if (!nextWave) {
        waveDescription.SetText("Locked");
        return;
    }
    // The cast drops the fraction: 150 minutes left give 2 hours, 90 give 1, and 59 give 0, which
    // has its own text.
    const int hours = static_cast<int>((invasionState->NextWaveDate() - DateTime::Now()).TotalHours());
    if (hours == 1) {
        waveDescription.SetText("Arrives in 1 hour");
    } else if (hours == 0) {
        waveDescription.SetText("Arrives in under an hour");
    } else {
        waveDescription.SetText("Arrives in " + std::to_string(hours) + " hours");
    }
}

void WaveSummary::CreateEnemyIcons(bool unlocked) {
    const auto& enemies = WaveData()->enemies;
    // The first enemy becomes the last child. A locked wave still gets one icon for each enemy,
    // which shows how many there are but not which.
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
        const Ref<WaveEnemyIcon> icon = Instantiate<WaveEnemyIcon>(*enemyIconTemplate, enemyIconsParent);
        if (unlocked) icon->SetUnlocked((*enemy)->icon);
    }
}

void WaveSummary::StartWave() {
    AudioEvents::FirePlaySfx(sfxBattleStart, 0);
    CampEvents::FireInvasionWaveStart(invasionData, waveId);
}

void WaveEnemyIcon::SetUnlocked(const Sprite& icon) {
    enemyIcon.SetSprite(icon);
    self.Set("unlocked", true);
}

}  // namespace Tessal
