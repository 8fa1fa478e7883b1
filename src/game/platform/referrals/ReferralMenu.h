/*
 * Declares the referral screens: a copy button with a confirmation, one entry per reward, the menu
 * that holds them, and the introduction that leads to it. Every handle is tied to its scene object
 * by the string beside it, so the two have to change together. Network steps are declared as
 * `Task<>` coroutines, and a submitted code has separate success and error handlers.
 */
#pragma once

#include <string>

#include "engine/View.h"
#include "game/core/events/CommonEvents.h"
#include "game/platform/items/ItemIcon.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

class BaseItemData;
class LootData;
class RarityBadge;
class TextField;

/// Copies a text and says so for a moment.
class CopyToClipboardButton : public Component {
public:
    void Copy(std::string_view text);

private:
    void OnCreate() override;

    CanvasGroup confirmationCg{this, "confirmationCg"};
};

/// A gear reward for a number of referrals: locked, ready to claim, or claimed.
class ReferralReward : public Component {
public:
    void Initialize(const BaseItemData* rewardItem, int required);
    void SetState();
    void Claim();

    // Null until a reward has been set, so a new entry has no item to show or claim.
    const BaseItemData* reward = nullptr;
    bool claimStarted = false;
    int referralsRequired = 0;

private:
    void OnCreate() override;
    Task<> SendClaim();

    PlatformButton claimButton{this, "claimButton"};
    Text itemNameText{this, "itemNameText"};
    Text requiredText{this, "requiredText"};
    ItemIcon itemIcon{this, "itemIcon"};
    Link<RarityBadge> rarityBadge{this, "rarityBadge"};
    SceneObject checkMark{this, "checkMark"};
};

/// The player's own code, the friends it has brought, the rewards for them, and the place to enter a friend's code.
class ReferralMenu : public Component {
public:
    enum class View { Main, EnterCode };

    void Initialize();
    void SetView(View view);
    void SubmitCode();
    void Close();

private:
    void OnCreate() override;
    void PopulateRewards();
    Task<> StartLoad();
    void LoadComplete();
    void SetLoadingReferralCode(bool loading);
    void InitializeReferralCodeButton();
    // Taken by value because a coroutine keeps its own copy of such a parameter: the text stays
    // valid across a suspension, which a `string_view` would not promise.
    Task<> SendCode(std::string typed);
    void ReferralCodeSubmissionSuccess(const std::string& referrerId);
    void ReferralCodeSubmissionError(std::string_view error);
    void OpenReferralCodeAcceptedNotice();
    void OnNoticeButtonSelect(const std::string& noticeId, NoticeButton selectedButton);
    void OpenPendingReferralNotice();
    void CopyCodeToClipboard();

    SceneObject loadingIndicator{this, "loadingIndicator"};
    // The default has the same name as the ReferralReward component above.
    Setting<std::string> rewardTemplate{this, "rewardTemplate", "ReferralReward"};
    SceneObject referralsMadeGroup{this, "referralsMadeGroup"};
    SceneObject mainView{this, "mainView"};
    SceneObject enterCodeView{this, "enterCodeView"};
    SceneObject referredBox{this, "referredBox"};
    Setting<const LootData*> goldLootData{this, "goldLootData"};
    SceneObject rewardList{this, "rewardList"};
    Text codeText{this, "codeText"};
    Text referralsMadeNumber{this, "referralsMadeNumber"};
    Text referralsMadeTitle{this, "referralsMadeTitle"};
    // The label inside the object that `pendingButton` below names as a whole: one handle is for
    // the text, the other for the object around it.
    Text pendingText{this, "pendingText.label"};
    SceneObject pendingButton{this, "pendingText"};
    Link<TextField> codeInput{this, "codeInput"};
    PlatformButton closeButton{this, "page.backButton"};
    PlatformButton submitButton{this, "submitButton"};
    Link<CopyToClipboardButton> copyButton{this, "copyButton"};
    // Names the same scene object as `referredBox` above, so hiding the box also takes away the
    // way to the code entry.
    Button enterCodeButton{this, "referredBox"};
    Button backButton{this, "backButton"};
};

/// Offered once the hero is strong enough to bring friends along.
class ReferralIntroduction : public Component {
public:
    // Platform.cpp tests a constant of its own with the same value, and ReferralSaveData has a
    // third for validation. Changing this one alone doesn't move the others.
    static constexpr int IntroductionLevel = 5;

    void Initialize();
    void OpenReferrals();
    void CloseMenu();

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    Button openButton{this, "openButton"};
    Button closeButton{this, "dialog.closeButton"};
};

}  // namespace Tessal
