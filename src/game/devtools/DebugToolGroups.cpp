/*
 * Turns the debug object's commands and properties into the list of named members that the
 * developer panel draws. Small factories wrap each command, flag, number or milestone in a
 * DebugMember whose functions speak text, so the panel needs no knowledge of the types behind
 * them. Groups() joins those members under their headings, in the order shown. The members hold no
 * values: a read or write goes to the DebugTool object, App::settings or the current adventure at
 * the moment it is called, so a member may be built before the settings or the adventure exist.
 */
#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/devtools/DebugTool.h"
#include "game/devtools/GameSettings.h"
#include "game/platform/games/GameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using Kind = DebugMember::Kind;
using Milestone = Milestones::Milestone;

// Leaves `read` and `write` empty. DeveloperPanelRow::Refresh tests for an empty `read`, so a
// button's row shows its name and nothing else.
DebugMember Button(std::string name, std::function<void()> press) {
    return {.name = std::move(name), .kind = Kind::Button, .press = std::move(press)};
}

// The two spellings are a contract: the write functions below and the row's tap handler compare
// with exactly "true", and other text counts as false.
std::string Text(bool value) {
    return value ? "true" : "false";
}

// Captures the raw pointer, so the flag must outlive the member. The flags passed below are fields
// of the DebugTool object that builds the groups.
DebugMember Switch(std::string name, bool* value) {
    return {.name = std::move(name),
            .kind = Kind::Switch,
            .read = [value] { return Text(*value); },
            .write = [value](const std::string& text) { *value = text == "true"; }};
}

/// A switch of App::settings, which reads false while there are none.
DebugMember Switch(std::string name, Setting<bool> GameSettings::* setting) {
    // Captures which setting is meant, not the settings object, so each call looks at
    // App::settings afresh. The short-circuit keeps a null App::settings from being dereferenced
    // and gives "false" instead.
    return {.name = std::move(name),
            .kind = Kind::Switch,
            .read = [setting] { return Text(App::settings && *((*App::settings).*setting)); },
            .write =
                [setting](const std::string& text) {
                    // Nothing is stored here, so the row, which reads again after a tap, still
                    // shows the switch as off.
                    if (!App::settings) return Log::Warning("There are no game settings to change");
                    (*App::settings).*setting = text == "true";
                }};
}

// Callers name the type, as in NumberField<int>, because a template argument cannot be deduced
// from a lambda passed for a std::function parameter.
template <class Number>
DebugMember NumberField(std::string name, std::function<Number()> get, std::function<void(Number)> set) {
    // Both accessors are copied into the member's own functions, so they live on after this call.
    // Whatever they capture must live as long.
    return {.name = std::move(name),
            .kind = Kind::Number,
            .read = [get] { return fmt::format("{}", get()); },
            .write =
                [set](const std::string& text) {
                    // The choice of parser is made at compile time from the field's type: int
                    // fields take the first branch, float fields the second.
                    if constexpr (std::is_integral_v<Number>) {
                        // Text that does not parse leaves the value alone. With targetLevel at 1,
                        // an entry of "abc" calls no setter, and the row's next read puts "1" back
                        // in the input.
                        if (const auto value = Strings::ParseInt(text)) set(*value);
                    } else {
                        if (const auto value = Strings::ParseFloat(text)) set(*value);
                    }
                }};
}

/// A milestone of the adventure: false while there is none, and a change then does nothing.
DebugMember MilestoneField(std::string name, Milestone milestone) {
    // Finds the adventure anew on every read and write, so a field follows the present save even
    // if a command has replaced the adventure since the panel was built.
    const auto story = [] {
        // The order matters: each pointer is tested before the next step goes through it. With a
        // different game current the result is null too, so the field reads false and refuses
        // changes.
        const bool current =
            App::save && App::save->games && App::save->games->curGameId == static_cast<int>(GameTitle::Ombervale);
        return current ? App::save->games->vodizoCardAdventure : nullptr;
    };
    // The name is copied, not moved, because the `write` lambda captures it as well. Initializers
    // run in order, so moving it here would leave the warning below with an emptied name.
    return {.name = name,
            .kind = Kind::Switch,
            .read = [story, milestone] { return Text(story() && story()->milestones->IsMilestoneComplete(milestone)); },
            .write =
                [story, milestone, name](const std::string& text) {
                    // Looked up once, so that the null test and the change concern the same
                    // adventure.
                    const auto adventure = story();
                    if (!adventure) return Log::Warning("{} needs an adventure, and there is none", name);
                    if (text == "true") {
                        adventure->milestones->SetMilestoneComplete(milestone);
                    } else {
                        adventure->milestones->RemoveMilestone(milestone);
                    }
                }};
}

}  // namespace

// Builds a new list on each call, and the caller may move the members out of it. Most closures
// capture `this`, so the object must outlive the rows; DebugTool::Instance, which the panel uses,
// has static lifetime.
std::vector<DebugGroup> DebugTool::Groups() {
    // Binds a method to this object. The returned closure copies `this` and the method pointer, so
    // it stays valid after Groups() has returned and `command` is gone.
    const auto command = [this](void (DebugTool::*method)()) { return [this, method] { (this->*method)(); }; };
    // Capturing by reference is fine here because the helper runs only within Groups(). The
    // parameter's type is spelled out since a braced list of pairs gives `auto` nothing to deduce
    // from.
    const auto buttons = [&](std::vector<std::pair<std::string, void (DebugTool::*)()>> list) {
        std::vector<DebugMember> members;
        for (auto& [name, method] : list) members.push_back(Button(name, command(method)));
        return members;
    };
    // Puts the fields after the commands: with two buttons and seven milestones, as in group F,
    // the result has nine members, the buttons first.
    const auto with = [](std::vector<DebugMember> members, std::vector<DebugMember> more) {
        for (DebugMember& member : more) members.push_back(std::move(member));
        return members;
    };

    std::vector<DebugGroup> groups;
    groups.push_back({"A. Quick Tools", buttons({{"FastBattles", &DebugTool::FastBattles},
                                                 {"EasyAnswers", &DebugTool::EasyAnswers},
                                                 {"SetNeverDie", &DebugTool::SetNeverDie},
                                                 {"SetBalanceMode", &DebugTool::SetBalanceMode},
                                                 {"ToggleUnlockAllGear", &DebugTool::ToggleUnlockAllGear},
                                                 {"LogOut", &DebugTool::LogOut},
                                                 {"SetActiveQuestComplete", &DebugTool::SetActiveQuestComplete}})});
    // The targetQuest field writes straight to this object, so an accepted edit is in place before
    // the next button is pressed.
    groups.push_back({"B. State", with(buttons({{"ResetGameData", &DebugTool::ResetGameData},
                                                {"ResetGameDataPostTutorial", &DebugTool::ResetGameDataPostTutorial},
                                                {"SetDataAfterTimberKing", &DebugTool::SetDataAfterTimberKing},
                                                {"SetDataToLab", &DebugTool::SetDataToLab},
                                                {"SetDataToOdys", &DebugTool::SetDataToOdys},
                                                {"CompleteWanderingWoods", &DebugTool::CompleteWanderingWoods},
                                                {"FightNogelvi", &DebugTool::FightNogelvi},
                                                {"CompleteUndergrowth", &DebugTool::CompleteUndergrowth},
                                                {"BasicLuminookHsub", &DebugTool::BasicLuminookHsub},
                                                {"CompleteLuminookHub", &DebugTool::CompleteLuminookHub},
                                                {"CompleteDreamlight", &DebugTool::CompleteDreamlight},
                                                {"GoToTargetQuest", &DebugTool::GoToTargetQuest}}),
                                       {NumberField<int>(
                                           "targetQuest", [this] { return targetQuest; },
                                           [this](int value) { targetQuest = value; })})});
    groups.push_back({"C. Data", buttons({{"GetTenKeys", &DebugTool::GetTenKeys},
                                          {"GetThousandGold", &DebugTool::GetThousandGold},
                                          {"GetOneOffering", &DebugTool::GetOneOffering},
                                          {"GetAllRecipes", &DebugTool::GetAllRecipes},
                                          {"CraftAllCosmetics", &DebugTool::CraftAllCosmetics},
                                          {"GetAllCollectables", &DebugTool::GetAllCollectables},
                                          {"GetMaxResources", &DebugTool::GetMaxResources},
                                          {"AddAllCardsToDeck", &DebugTool::AddAllCardsToDeck}})});
    groups.push_back({"D. Level", with(buttons({{"SetLevelToTarget", &DebugTool::SetLevelToTarget}}),
                                       {NumberField<int>(
                                           "targetLevel", [this] { return targetLevel; },
                                           [this](int value) { targetLevel = value; })})});
    // The argument's type picks the overload. A pointer to a GameSettings member goes through
    // App::settings and warns when that is null; a plain bool pointer changes this object and
    // works without settings. The two ForceFrontier switches do not clear each other, so both can
    // show as on.
    groups.push_back({"E. Cheats",
                      {Switch("maxDamage", &GameSettings::maxDamage),
                       Switch("hitEnemyToLowHealth", &GameSettings::hitEnemyToLowHealth),
                       Switch("hitPlayerToLowHealth", &GameSettings::hitPlayerToLowHealth),
                       Switch("maxDamageTaken", &GameSettings::maxDamageTaken),
                       Switch("NeverDie", &GameSettings::neverDie),
                       Switch("cardUseOnFailure", &GameSettings::cardUseOnFailure),
                       Switch("balanceMode", &GameSettings::balanceMode),
                       Switch("alwaysFourAnswers", &GameSettings::alwaysFourAnswers),
                       Switch("AlwaysDrawCharacter", &GameSettings::alwaysDrawCharacter),
                       Switch("alwaysTrueOrFalse", &GameSettings::alwaysTrueOrFalse),
                       Switch("AlwaysWordBuilder", &GameSettings::alwaysWordBuilder),
                       Switch("unlimitedAdrenaline", &GameSettings::unlimitedAdrenaline),
                       Switch("levelPerBattle", &GameSettings::levelPerBattle),
                       Switch("allEventNodes", &GameSettings::allEventNodes),
                       Switch("AllInvasionWavesUnlocked", &GameSettings::allInvasionWavesUnlocked),
                       Switch("SkipQuestions", &skipQuestions),
                       Switch("FastTraining", &fastTraining),
                       Switch("SeeAllLevelRewards", &seeAllLevelRewards),
                       Switch("allGearUnlocked", &unlockAllGear),
                       Switch("ForceFrontierRegularEnemies", &forceFrontierEnemy),
                       Switch("ForceFrontierBossOrChampion", &forceFrontierBossOrChampion)}});
    // Labels and milestones are paired by hand and need not match: "WeaponCrafted" sets
    // Milestone::ItemCrafted, and "BoughtFirstBoosterPack" sets Milestone::BoosterPackBought. When
    // changing a label, keep the enumerator beside it.
    groups.push_back(
        {"F. Milestones",
         with(buttons({{"UnlockRoutes", &DebugTool::UnlockRoutes}, {"UnlockHubs", &DebugTool::UnlockHubs}}),
              {MilestoneField("BattleTutorialComplete", Milestone::BattleTutorialComplete),
               MilestoneField("CardTutorialComplete", Milestone::CardTutorialComplete),
               MilestoneField("BoughtFirstBoosterPack", Milestone::BoosterPackBought),
               MilestoneField("WeaponCrafted", Milestone::ItemCrafted),
               MilestoneField("RouteStarted", Milestone::RouteStarted),
               MilestoneField("RouteComplete", Milestone::RouteComplete),
               MilestoneField("RouteTutorialComplete", Milestone::RouteTutorialComplete)})});
    groups.push_back(
        {"G. Education Completion", buttons({{"SetAllButOneQuestionComplete", &DebugTool::SetAllButOneQuestionComplete},
                                             {"SetAllQuestionsComplete", &DebugTool::SetAllQuestionsComplete},
                                             {"DeleteCurrentQuestionsData", &DebugTool::DeleteCurrentQuestionsData}})});
    // Shares the letter G with the group before it, but groups are not merged by name, so it gets
    // a heading of its own. Without settings the field reads -1.
    groups.push_back({"G. Education Complete",
                      {NumberField<int>(
                          "ForcedQuestion", [] { return App::settings ? *App::settings->forcedQuestion : -1; },
                          [](int value) {
                              // Unlike the settings switches, an edit made without settings is
                              // dropped with no warning; the row then reads -1 again.
                              if (App::settings) App::settings->forcedQuestion = value;
                          })}});

    // Kept as a named variable because its choices are filled in below, before it is moved into
    // its group.
    DebugMember ease{.name = "SetEase",
                     .kind = Kind::Choice,
                     .read = [this] { return EnumName(autoScrollEase); },
                     .write =
                         [this](const std::string& text) {
                             // A name that is not an Ease leaves the present one in place.
                             if (const auto chosen = ParseEnum<Ease>(text)) autoScrollEase = *chosen;
                         }};
    // Uses the same EnumName as `read`, so the row can find the current value in this list and
    // step on from it. Their order here is the order in which taps go through them.
    for (const Ease each : EnumValues<Ease>()) ease.choices.push_back(EnumName(each));
    groups.push_back({"H. Misc", with(buttons({{"TriggerLevelUp", &DebugTool::TriggerLevelUp},
                                               {"TriggerStoryCompleteScreen", &DebugTool::TriggerStoryCompleteScreen},
                                               {"StartAutoScroll", &DebugTool::StartAutoScroll}}),
                                      {NumberField<float>(
                                           "SetAutoScrollDuration", [this] { return autoScrollDuration; },
                                           [this](float value) { autoScrollDuration = value; }),
                                       NumberField<float>(
                                           "SetAutoScrollDelay", [this] { return autoScrollDelay; },
                                           [this](float value) { autoScrollDelay = value; }),
                                       std::move(ease)})});
    groups.push_back(
        {"I. Notifications", buttons({{"SendTestNotification", &DebugTool::SendTestNotification},
                                      {"SendScavengerNotification", &DebugTool::SendScavengerNotification},
                                      {"RemoveScheduledNotifications", &DebugTool::RemoveScheduledNotifications}})});
    // UserId is static, so its address serves as `read` without an object. It is called at each
    // refresh, not stored, and there is no `write`.
    groups.push_back({"K. Logging", with(buttons({{"PrintCurEducationState", &DebugTool::PrintCurEducationState},
                                                  {"TestTrackFeedback", &DebugTool::TestTrackFeedback},
                                                  {"TestQuestionError", &DebugTool::TestQuestionError}}),
                                         {{.name = "userId", .kind = Kind::ReadOnly, .read = &DebugTool::UserId}})});
    return groups;
}

}  // namespace Tessal
