/*
 * Script commands that put the player's account and adventure into a known state and check what
 * the cloud has stored. Handlers take the session and their arguments, and the table at the end
 * binds them to command names. Cloud work is started as a task, and Await runs the session until
 * that task is done. Commands that touch the adventure go through Story, which needs a signed-in
 * player and begins an adventure if there is none, so they can be used straight after account or
 * sign-in.
 */
#include <nlohmann/json.hpp>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/devtools/PreparedAccount.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"

namespace Tessal::Drive {
namespace {

constexpr double PatienceSeconds = 30;

// The task can finish only while the session runs, so this keeps running it instead of blocking.
// After PatienceSeconds the command fails; the result is read only once the task is done.
template <class T>
T Await(Session& session, const Task<T>& task) {
    if (!session.RunUntil([&] { return task.IsDone(); }, PatienceSeconds)) Fail("The cloud did not answer");
    return task.Result();
}

/// The start-up's own check of the session must be over, or it would sign the new account out.
void AwaitStartUp(Session& session) {
    if (!session.RunUntil([] { return App::initialized; }, PatienceSeconds)) Fail("The game did not start up");
    // App::initialized alone does not tell that the session check is over, hence the extra second.
    session.RunSeconds(1);
}

void RequireAccount(Session& session) {
    session.Start();
    if (!App::save || !App::save->signedIn) Fail("No account is loaded");
}

// The reference is into the state that App holds. An adventure that already exists is kept as it
// is, also for "story new".
CardAdventureState& Story(Session& session) {
    RequireAccount(session);
    if (!App::StoryState()) PreparedAccount::BeginStory();
    return *App::StoryState();
}

void LoadCourse(Session& session) {
    Await(session, App::save->edu->StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
}

// The order matters: the old player is saved and logged out before the new one registers, and the
// prepared data is stored before the course loads. Without PAIR the pair is 0.
void Account(Session& session, const Arguments& args) {
    AwaitStartUp(session);
    if (App::save->signedIn) App::save->SaveAndLogout();
    Await(session, PreparedAccount::Register(args[0], args.Integer(1, 0)));
    Await(session, PreparedAccount::Store());
    LoadCourse(session);
}

void SignIn(Session& session, const Arguments& args) {
    AwaitStartUp(session);
    if (App::save->signedIn) App::save->SaveAndLogout();
    // Only accounts with the prepared password can sign in this way, such as those that the
    // account command registers.
    Await(session, App::auth->SignIn(args[0], PreparedAccount::Password));
    Await(session, App::save->LoadOrCreateAll(true));
    LoadCourse(session);
}

void PrepareStory(Session& session, const Arguments& args) {
    Story(session);
    // Choice gives the position of the word in the list, so "ready" is 1. The tutorials are
    // finished before level and quest are applied.
    if (args.Choice(0, {"new", "ready"}) == 1) PreparedAccount::FinishTutorials();
    if (args.Has(1)) PreparedAccount::ReachLevel(args.Integer(1));
    if (args.Has(2)) PreparedAccount::ReachQuest(args.Integer(2));
}

void Give(Session& session, const Arguments& args) {
    Inventory& inventory = *Story(session).inventory;
    inventory.AddGenericLoot({{&Definitions::Get<LootData>(args[0]), args.Integer(1, 1)}});
}

void Reach(Session& session, const Arguments& args) {
    const auto milestone = ParseEnum<Milestones::Milestone>(args[0]);
    if (!milestone) Fail("There is no milestone {}", args[0]);
    Story(session).milestones->SetMilestoneComplete(*milestone);
}

void StartStory(Session& session, const Arguments&) {
    RequireAccount(session);
    App::assets->StoryData()->StartGame();
}

/// Null when the document or the member is missing. The adventure's text counts as the object that it spells.
Json ReadStored(Session& session, std::string path, const std::string& member) {
    session.Start();
    // Only a leading ~ is replaced: for a user id of abc, "~/x" becomes "users/abc/x".
    if (path.starts_with('~')) path.replace(0, 1, "users/" + App::UserId());
    const DocumentSnapshot document = Await(session, App::cloud->documents.Document(path).Get());
    if (!document.Exists()) return nullptr;

    Json fields = document.Data();
    // The adventure is stored as JSON text within a string field. Parsing it in place lets a
    // member path go on into it, as in vodizoGame/NAME.
    if (const std::string story = fields.value("vodizoGame", ""); !story.empty())
        fields["vodizoGame"] = ParseJson(story);
    const Json::json_pointer place(member.empty() ? "" : "/" + member);
    // Asking contains first turns a missing member into null, where at would throw.
    return fields.contains(place) ? fields.at(place) : Json();
}

void PrintStored(Session& session, const Arguments& args) {
    fmt::print("{}\n", DumpJson(ReadStored(session, args[0], args.Has(1) ? args[1] : "")));
}

// Reads the document up to four times, at ticks 0 to 3, with a second of running between reads, so
// a save still under way gets time to arrive. A string is compared without its quotes, any other
// value by its JSON text.
void ExpectStored(Session& session, const Arguments& args) {
    constexpr int SaveTicks = 3;
    for (int ticks = 0;; ++ticks) {
        const Json value = ReadStored(session, args[0], args[1]);
        const std::string text = value.is_string() ? value.get<std::string>() : DumpJson(value);
        if (text == args[2]) return;
        if (ticks == SaveTicks) Fail("{} of {} is {}", args[1], args[0], text);
        session.RunSeconds(1);
    }
}

const Command commands[] = {
    {"account EMAIL [PAIR]", "Registers and loads an account, whose password is \"correct horse\"", Account},
    {"sign-in EMAIL", "Signs in to such an account and loads it, without leaving the scene", SignIn},
    {"story new|ready [LEVEL] [QUEST]", "Gives it an adventure: untouched, or past the tutorials", PrepareStory},
    {"give LOOT [QUANTITY]", "Adds loot, by its definition's name", Give},
    {"milestone NAME", "Completes one of the adventure's milestones", Reach},
    {"start-story", "Enters the adventure, as the home page does", StartStory},
    {"stored PATH [MEMBER]", "Prints a stored document. ~ is the player's own; a member is like avatar/hairId",
     PrintStored},
    {"expect-stored PATH MEMBER VALUE", "Waits for a save to store that value", ExpectStored},
};

}  // namespace
}  // namespace Tessal::Drive
