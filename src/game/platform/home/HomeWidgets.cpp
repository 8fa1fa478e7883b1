/*
 * Fills the small panels of the home page with the player's name, rank, language progress and
 * games. The bar, radial and count widgets only display what they are given, while the player,
 * language and game widgets fetch their own data when they are created. Taps leave as platform
 * events, so no widget opens a page itself. Curriculum data may arrive late, and
 * LanguageProgressWidget asks again until it is there.
 */
#include "game/platform/home/HomeWidgets.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/games/GameData.h"
#include "game/platform/shell/Platform.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

// The pause between two attempts of LanguageProgressWidget to find the current unit.
constexpr float RetrySeconds = 0.15f;

}  // namespace

void ColorGroup::Fields(Archive& field) {
    field("colors", colors);
}

TESSAL_COMPONENT(ProgressBarWidget);
TESSAL_COMPONENT(RadialWidget);
TESSAL_COMPONENT(IconCountWidget);
TESSAL_COMPONENT(PlayerWidget);
TESSAL_COMPONENT(LanguageProgressWidget);
TESSAL_COMPONENT(GameWidget);

void ProgressBarWidget::SetAll(std::string_view leftTitle, std::string_view rightTitle, std::string_view subTitle,
                               std::string_view progressTitle, float progressPercent) {
    leftTitleText.SetText(leftTitle);
    rightTitleText.SetText(rightTitle);
    subTitleText.SetText(subTitle);
    progressText.SetText(progressTitle);
    // Despite the parameter's name, SetData passes a fraction: 0.25 stands for a quarter.
    SetProgress(progressPercent);
}

void ProgressBarWidget::SetProgress(float progress) {
    gauge.SetFill(progress);
}

void RadialWidget::Initialize(std::string_view title, std::string_view value, float percentFull) {
    titleText.SetText(title);
    valueText.SetText(value);
    // Goes to the gauge unchanged, without clamping or conversion.
    gaugeImage.SetFill(percentFull);
}

void IconCountWidget::Initialize(std::string_view title, std::string_view count) {
    titleText.SetText(title);
    countText.SetText(count);
}

void PlayerWidget::OnCreate() {
    nicknameButton.OnTap(this, &PlayerWidget::OpenSetNickname);
    challengeButton.OnTap(this, &PlayerWidget::GoToChallengePage);
    playerCardButton.OnTap(this, &PlayerWidget::OpenPlayerCard);
    SyncData();
}

void PlayerWidget::OnEnable() {
    // Again at every enabling: training and the customizer hide the widget, and a hidden one hears nothing.
    Subscribe(PlatformEvents::OnNicknameUpdated, &PlayerWidget::SyncNickname);
    // Catches up with a nickname that was changed while the widget was hidden.
    SyncNickname();
}

// Run at creation, whereas enabling refreshes only the nickname; stars and rank keep their values
// until this is called again.
void PlayerWidget::SyncData() {
    SyncNickname();
    starsText.SetText(fmt::format("{}", App::save->user->stars));
    const ChallengeRankData* rank = App::challengeManager->CurRank();
    rankText.SetText(rank ? rank->RankName() : "");
    // Without a rank the text is blank, and without a tier the icon keeps the sprite it had.
    if (rank && rank->Tier()) rankIcon.SetSprite(rank->Tier()->badgeSprite);
}

void PlayerWidget::SyncNickname() {
    const std::string& nickname = App::save->user->nickname;
    // An empty nickname turns the label into an invitation to choose one.
    nickName.SetText(nickname.empty() ? "Set Nickname" : nickname);
}

void PlayerWidget::GoToChallengePage() {
    PlatformEvents::FireOpenPage(Platform::Page::Social);
}

void PlayerWidget::OpenSetNickname() {
    PlatformEvents::FireOpenSetNickname(false);
}

void PlayerWidget::OpenPlayerCard() {
    PlatformEvents::FireOpenPlayerCardWithId(App::UserId());
}

void LanguageProgressWidget::OnCreate() {
    languageButton.OnTap(this, &LanguageProgressWidget::GoToLanguageMenu);
    // A placeholder that stays until SetData finds the unit.
    widget->SetAll("Language Progress", "Loading...", "", "", 0);
    if (const Font& heading = App::curriculumManager->targetFontHeading) widget->subTitleText.SetFont(heading.name);
    SetData();
}

void LanguageProgressWidget::SetData() {
    const auto& manager = App::curriculumManager;
    const auto& state = CurEducation().curState;
    // The order matters: the state is tested before its unit id is read, and the manager is asked
    // only after it has finished loading. If any of this is not ready, the unit is null.
    const auto unit = manager->loadComplete && state ? manager->FindUnit(state->GetCurrentUnitId()) : nullptr;
    if (!unit) {
        // Tries again after the pause, with no limit on the number of attempts. A unit that cannot
        // be found therefore leaves the placeholder in place.
        DelaySeconds(RetrySeconds, [this] { SetData(); });
        return;
    }
    Log::Info("Save: {}", App::save->user->userId);
    Log::Info("Edu: {}", state->id);
    const UnitData::CardCount progress = unit->Progress();
    // With 12 of 48 cards done, the text is "12/48 Cards Complete" and the fill is 0.25. The cast
    // comes before the division, which would otherwise drop the fraction of whole numbers. A unit
    // without cards gives an empty bar instead of a division by zero.
    widget->SetAll(CurEducation().CurLanguagePairData()->languageName, fmt::format("Unit {}", unit->UnitNumber()),
                   unit->unitName, fmt::format("{}/{} Cards Complete", progress.completed, progress.total),
                   progress.total > 0 ? static_cast<float>(progress.completed) / progress.total : 0);
}

void LanguageProgressWidget::GoToLanguageMenu() {
    PlatformEvents::FireOpenPage(Platform::Page::Language);
}

void GameWidget::OnCreate() {
    button.OnTap(this, &GameWidget::OnSelect);
    // The event reaches every subscribed game widget and not just the tapped one, so one choice
    // locks them all. Nothing here unlocks them.
    Subscribe(PlatformEvents::OnSelectGame, [this] { locked = true; });
    Initialize();
}

void GameWidget::Initialize() {
    // Reads gameData while the widget is being created, so it must be set by then.
    gameImage.SetSprite(gameData->splashImage);
    // The card shows the name in capitals, so "Training Grounds" becomes "TRAINING GROUNDS".
    titleText.SetText(Strings::ToUpper(gameData->GameName()));
    descriptionText.SetText(gameData->GameDescription());
}

void GameWidget::OnSelect() {
    // Stops a second tap, or a tap on another game, from starting a game after one has been
    // chosen.
    if (!locked) PlatformEvents::FireSelectGame(gameData);
}

}  // namespace Tessal
