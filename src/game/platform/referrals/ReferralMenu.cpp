/*
 * Runs the referral screen: it shows the player's own code and the rewards, and takes the code of
 * whoever referred them. Menu and reward rows read one referral state in the save; Initialize
 * builds the rows first, and LoadComplete judges them again once that state is in, at once or
 * after StartLoad. A reward is granted locally and taken back if the server call fails, whereas a
 * typed code changes the user record only after the server names a referrer. That success leads
 * through a notice to a banner with gold.
 */
#include "game/platform/referrals/ReferralMenu.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/CloudFunctions.h"
#include "engine/device/Device.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/notices/Notice.h"
#include "game/core/services/Analytics.h"
#include "game/onboarding/accounts/TextField.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/GearOption.h"
#include "game/platform/avatar/RarityBadge.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootInstance.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float ConfirmationSeconds = 1;
constexpr int WelcomeGold = 1000;
// Ties the notice shown for an accepted code to OnNoticeButtonSelect, which picks it out by this
// id.
constexpr const char* AcceptedNotice = "referral-code-accepted";

ReferralSaveData& Referrals() {
    return *App::save->referrals;
}

std::string Plural(int count, std::string_view word) {
    return Extensions::Pluralizer(count, word, std::string(word) + "s");
}

}  // namespace

TESSAL_COMPONENT(CopyToClipboardButton);
TESSAL_COMPONENT(ReferralReward);
TESSAL_COMPONENT(ReferralMenu);
TESSAL_COMPONENT(ReferralIntroduction);

void CopyToClipboardButton::OnCreate() {
    confirmationCg.SetAlpha(0);
}

void CopyToClipboardButton::Copy(std::string_view text) {
    Device::CopyToClipboard(text);
    confirmationCg.FadeTo(1, FadeSeconds).OnComplete(this, [this] {
        confirmationCg.FadeTo(0, FadeSeconds).SetDelay(ConfirmationSeconds);
    });
}

void ReferralReward::OnCreate() {
    claimButton.OnTap(this, &ReferralReward::Claim);
}

// The item is used right away and kept as a raw pointer, so it must not be null and must outlive
// the row.
void ReferralReward::Initialize(const BaseItemData* rewardItem, int required) {
    reward = rewardItem;
    referralsRequired = required;
    itemNameText.SetText(reward->ItemName());
    requiredText.SetText(fmt::format("{} {}", required, Plural(required, "Referral")));
    rarityBadge->Initialize(reward, true);
    itemIcon.Show(reward);
    SetState();
}

// A row is in one of three states. Take 5 required: with 3 made it is locked, with 5 the claim
// button shows, as the bound is inclusive, and once the item is owned only the check mark shows,
// whatever the number made. Ownership is judged by the inventory alone, so an item obtained in
// another way counts too.
void ReferralReward::SetState() {
    const bool owned = App::save->inventory->HasItem(reward);
    const bool earned = Referrals().state.NumReferrals() >= referralsRequired;
    checkMark.SetActive(owned);
    claimButton.SetActive(!owned && earned);
    self.Set("locked", !owned && !earned);
}

void ReferralReward::Claim() {
    // Stays set after a successful claim, so further taps send nothing; only a failure in
    // SendClaim clears it.
    if (claimStarted) return;
    claimStarted = true;
    // Added before the server answers, so that SetState below finds the item owned and swaps the
    // claim button for the check mark.
    App::save->inventory->AddItemLocally(reward);
    if (const auto* gear = dynamic_cast<const GearOption*>(reward)) {
        const Ref<BannerScreen> banner = BannerScreen::Open(App::OverlayParent());
        banner->AddGotCosmeticContent(gear);
        banner->StartContent();
    }
    SetState();
    SendClaim();
}

Task<> ReferralReward::SendClaim() {
    const Json argument = {{"referralsMade", Referrals().state.NumReferrals()},
                           {"referralRequirement", referralsRequired}};
    try {
        const Json result = co_await App::functions->Call("referrals-claimReward", argument);
        Log::Info("Claim item result: {}", DumpJson(result));
    } catch (const std::exception& error) {
        // The reward is the server's to give: without its answer the row offers the claim again.
        Log::Warning("The referral reward was not claimed: {}", error.what());
        App::save->inventory->RemoveItemLocally(reward);
        claimStarted = false;
        SetState();
        co_return;
    }
    // Reached only when the server call has returned, so failed claims are not logged.
    Analytics::LogEventDetailed("referralRewardUnlocked",
                                {{"storyLevel", App::AdventurerLevel()}, {"thingId", referralsRequired}});
}

void ReferralMenu::OnCreate() {
    closeButton.OnTap(this, &ReferralMenu::Close);
    submitButton.OnTap(this, &ReferralMenu::SubmitCode);
    enterCodeButton.OnTap(this, [this] { SetView(View::EnterCode); });
    backButton.OnTap(this, [this] { SetView(View::Main); });
    copyButton->self.As<Button>().OnTap(this, &ReferralMenu::CopyCodeToClipboard);
    pendingButton.As<Button>().OnTap(this, &ReferralMenu::OpenPendingReferralNotice);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &ReferralMenu::OnNoticeButtonSelect);
}

void ReferralMenu::Initialize() {
    SetLoadingReferralCode(false);
    referralsMadeGroup.SetActive(false);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    // The rows must exist before LoadComplete, which may run just below and refreshes those it
    // finds under rewardList.
    PopulateRewards();
    if (Referrals().loaded) {
        LoadComplete();
    } else {
        StartLoad();
    }
    SetView(View::Main);
    InitializeReferralCodeButton();
    App::save->user->SetMilestoneComplete(UserSaveData::MilestoneVisitedReferrals);
    PlatformEvents::FireFullScreenPageOpened();
}

void ReferralMenu::PopulateRewards() {
    for (const ReferralRewardData& entry : ReferralRewardData::Configured()) {
        const BaseItemData* item = App::assets->avatar->GetItemInstanceFromString(entry.reward).data;
        Instantiate<ReferralReward>(*rewardTemplate, rewardList)->Initialize(item, entry.referrals);
    }
}

Task<> ReferralMenu::StartLoad() {
    Analytics::LogEventDetailed("referralCodeGenerated", {{"storyLevel", App::AdventurerLevel()}});
    SetLoadingReferralCode(true);
    co_await Referrals().LoadState();
    LoadComplete();
}

void ReferralMenu::LoadComplete() {
    SetLoadingReferralCode(false);
    const ReferralSaveDataState& state = Referrals().state;
    codeText.SetText(Strings::ToUpper(state.referralCode));
    // With 1 made and 2 pending this reads "Referral Made" and "2 Pending Referrals (?)".
    // Otherwise the group stays hidden, as Initialize left it.
    if (state.HasReferred()) {
        referralsMadeGroup.SetActive(true);
        referralsMadeNumber.SetText(state.NumReferrals());
        referralsMadeTitle.SetText(state.NumReferrals() == 1 ? "Referral Made" : "Referrals Made");
        pendingText.SetText(
            fmt::format("{} Pending {} (?)", state.NumPending(), Plural(state.NumPending(), "Referral")));
        pendingButton.SetActive(state.NumPending() > 0);
    }
    // The rows were made before the state came, so they are judged again.
    for (const auto& row : rewardList.GetComponentsInChildren<ReferralReward>()) row->SetState();
}

void ReferralMenu::SetLoadingReferralCode(bool loading) {
    loadingIndicator.SetActive(loading);
    codeText.SetActive(!loading);
}

void ReferralMenu::SetView(View view) {
    mainView.SetActive(view == View::Main);
    enterCodeView.SetActive(view == View::EnterCode);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void ReferralMenu::InitializeReferralCodeButton() {
    // Shown only while no referrer is recorded, so an accepted code takes the box away.
    referredBox.SetActive(App::save->user->referrerId.empty());
}

void ReferralMenu::SubmitCode() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    const std::string typed = codeInput->Value();
    // The code is shown in upper case but compared in lower case: a stored "ab12" appears as
    // "AB12", and typing either form is caught here. This relies on the stored code being in lower
    // case. The server gets the text as it was typed.
    if (Strings::ToLower(typed) == Referrals().state.referralCode) {
        ReferralCodeSubmissionError("You can't enter your own referral code");
        return;
    }
    // Both outcomes of SendCode turn these two buttons on again. A new way out of it must do the
    // same, or the menu could not be closed.
    closeButton.SetInteractable(false, true);
    submitButton.SetInteractable(false, true);
    SendCode(typed);
}

Task<> ReferralMenu::SendCode(std::string typed) {
    const UserSaveData& user = *App::save->user;
    const Json argument = {{"referralCode", typed}, {"nickname", user.nickname}, {"level", App::AdventurerLevel()}};
    std::string referrerId;
    try {
        const Json result = co_await App::functions->Call("referrals-setReferredBy", argument);
        // An answer that is not a string leaves referrerId empty and is reported as an unknown
        // code, while an exception asks the player to try later.
        if (result.is_string()) referrerId = result.get<std::string>();
    } catch (const std::exception&) {
        ReferralCodeSubmissionError("Couldn't submit code, please try again later.");
        co_return;
    }
    Log::Info("Submit code, result: {}", referrerId);
    if (referrerId.empty()) {
        ReferralCodeSubmissionError("Couldn't find a user with that code");
    } else {
        ReferralCodeSubmissionSuccess(referrerId);
    }
}

void ReferralMenu::ReferralCodeSubmissionError(std::string_view error) {
    closeButton.SetInteractable(true, true);
    submitButton.SetInteractable(true, true);
    codeInput->SetError(error);
    AudioEvents::FirePlayPlatformSfx(SfxType::Bad, 0);
}

void ReferralMenu::ReferralCodeSubmissionSuccess(const std::string& referrerId) {
    closeButton.SetInteractable(true, true);
    submitButton.SetInteractable(true, true);
    codeInput->ClearError();
    SetView(View::Main);
    // Recorded before InitializeReferralCodeButton runs, since that reads referrerId to decide
    // whether the box stays.
    App::save->user->SetReferred(referrerId);
    InitializeReferralCodeButton();
    OpenReferralCodeAcceptedNotice();
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    Analytics::LogEventDetailed("referralMade", {{"storyLevel", App::AdventurerLevel()}});
}

// The gold banner does not open here but when this notice's button is pressed.
void ReferralMenu::OpenReferralCodeAcceptedNotice() {
    Instantiate<Notice>(App::OverlayParent())
        ->Initialize(AcceptedNotice, "Referral Complete!",
                     "You have successfully been referred \u2013 here's a reward to get you started!",
                     NoticeButton::Primary);
}

void ReferralMenu::OnNoticeButtonSelect(const std::string& noticeId, NoticeButton) {
    // Other notices, such as the pending one, have a different id and bring no gold banner.
    if (noticeId != AcceptedNotice) return;
    const Ref<BannerScreen> banner = BannerScreen::Open(App::OverlayParent());
    banner->AddGotItemContent({LootInstance(goldLootData, WelcomeGold)}, true, true);
    banner->StartContent();
}

void ReferralMenu::OpenPendingReferralNotice() {
    Instantiate<Notice>(App::OverlayParent())
        ->Initialize("pending-notice", "Pending Referrals",
                     "You will get credit for a referral once they reach level 5 in the game", NoticeButton::Primary);
}

void ReferralMenu::CopyCodeToClipboard() {
    // Copies the text on show, so the clipboard gets the code in upper case.
    copyButton->Copy(codeText.GetText());
}

void ReferralMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // Pairs with the opened event that Initialize fires; a further way to close the menu has to
    // fire it too.
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

void ReferralIntroduction::OnCreate() {
    openButton.OnTap(this, &ReferralIntroduction::OpenReferrals);
    closeButton.OnTap(this, &ReferralIntroduction::CloseMenu);
}

void ReferralIntroduction::Initialize() {
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

// Goes at once, without the fade and sound of CloseMenu.
void ReferralIntroduction::OpenReferrals() {
    PlatformEvents::FireOpenReferrals();
    Destroy();
}

void ReferralIntroduction::CloseMenu() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    cg.FadeTo(0, FadeSeconds);
    // The delay equals the fade, so the object lives until it is fully transparent.
    Destroy(FadeSeconds);
}

}  // namespace Tessal
