/*
 * Checks what reaches the stored documents, when it is written and what a load makes of it. Tests
 * change the live records, let a save happen, then read the backend's copy through Stored or
 * reload the game. The failure tests break a request or a document, turn saving back on by hand
 * and call the save methods, to prove that a failed load never overwrites good data. After a
 * logout, a test has to sign in again before it can read the player's documents.
 */
#include "game/adventure/run/AdventureState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/home/CampState.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/quests/QuestLog.h"
#include "game/champions/record/ChampionsSaveData.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;

constexpr const char* GameDoc = "/games/tessal_saga";

// The story is stored as JSON text inside the game document, so StoredStory parses it a second
// time and sees only what was written, not the live state.
class Saving : public StoryTest {
protected:
    Json StoredStory() { return ParseJson(Stored(GameDoc)["vodizoGame"].get<std::string>()); }
    int StoredExp() { return StoredStory()["hero"]["exp"]; }
    void SignIn() { Await(cloud->auth.SignIn(Email, PreparedAccount::Password)); }
    // Runs the game until the load ends and then looks at its error, so that a failing load gives
    // true instead of ending the test with an exception.
    bool LoadFails() {
        const Task<> load = App::save->LoadOrCreateAll(true);
        RunUntil([&] { return load.IsDone(); });
        return load.Error() != nullptr;
    }
    // Of the champions document only the training data is compared. The rest of it is outside what
    // these tests guard.
    Json MainDocuments() {
        return Json::array({Stored(), Stored(GameDoc), Stored("/education/flash_cards"),
                            Stored("/games/champions")["trainingData"], Stored("/player/inventory")});
    }
};

// The keys come in document order. Tests compare them in sequence, so they depend on Json keeping
// the order in which members were added.
std::vector<std::string> KeysOf(const Json& document) {
    std::vector<std::string> keys;
    for (const auto& member : document.items()) keys.push_back(member.key());
    return keys;
}

TEST_F(Saving, RegistrationWritesTheDocumentsWithTheirKeysInOrder) {
    EXPECT_THAT(KeysOf(Stored()),
                ElementsAre("dateRegistered", "nativeLanguageId", "numCompletedFlashCards", "scheduledEvents",
                            "milestones", "avatar", "curHomeScreenId", "lastVersion"));
    EXPECT_THAT(KeysOf(Stored(GameDoc)), ElementsAre("vodizoGame", "curGameId", "reviewed", "muteTextToSpeech",
                                                     "curSfxVolume", "curBgmVolume", "lastDevice", "casualModeOn"));
    EXPECT_EQ(Stored()["dateRegistered"], "2026-03-10");
    EXPECT_EQ(Stored("/player/inventory")["ludos"], 5);
    EXPECT_EQ(Await(App::save->UserDataExists()), SaveData::DataStatus::Exists);

    // A story without an adventure still writes the whole record, with -1 for health, route and
    // node.
    EXPECT_EQ(DumpJson(StoredStory()["curAdventure"]),
              R"({"health":-1,"routeId":-1,"curNodeId":-1,"goalId":0,"omenIds":[],"route":[],"woundIds":[]})");
    EXPECT_THAT(Story().milestones->foundRoutes, ElementsAre(0));
}

TEST_F(Saving, AFullAdventureSurvivesALoadAndAWriteUnchanged) {
    Json sample = ParseJson(Files::Read(Files::InProject("tests/game/state/adventure.json")));
    Json& shown = sample["campState"]["activeCollectables"];
    // The written story has an entry for each defined collection, so the sample is padded to that
    // number. Without this the text comparison at the end would fail as soon as a collection is
    // added.
    while (shown.size() < App::assets->StoryData()->collections.size())
        shown.push_back({{"collectables", Json::array()}});
    Document(GameDoc).Merge({{"vodizoGame", DumpJson(sample)}});
    // With no tiers configured, the load grants no season rewards that would change the sample's
    // gold of 130.
    SetConfig("level_rewards", R"({"tiers": []})");
    MoveToNewDevice();
    Load();

    EXPECT_THAT(errors.Take(), ElementsAre("Factory could not find quest, id: 9000"));
    EXPECT_TRUE(Story().questLog->activeQuests.empty());
    EXPECT_EQ(Story().inventory->GetNumGold(), 130);
    // This number is odd and far beyond 2^53, so it would come back altered if it passed through a
    // double on the way.
    EXPECT_EQ(Story().campState->scavengerReturnTime, -8584283784854775803);
    EXPECT_TRUE(CardAdventureState::OnAdventure());

    Story().invasionLog->Set(6, 1);
    // With the document deleted, the match below can only come from a complete new write and not
    // from the text merged above.
    Document(GameDoc).Delete();
    App::save->SaveGame();
    Store();
    EXPECT_EQ(Stored(GameDoc)["vodizoGame"], DumpJson(sample));
}

// An empty stored resource list stays empty, while the missing recipe list is filled with the
// starting recipes. The loader thus has to tell an absent member from an empty one.
TEST_F(Saving, MissingMembersTakeTheirDefaultsAndUnknownOnesAreIgnored) {
    Document(GameDoc).Merge({{"vodizoGame", R"({"novelty":1,"inventory":{"resources":[]}})"}, {"curGameId", 2}});
    Load();

    EXPECT_EQ(App::CurCardAdventure(), App::StoryState());
    EXPECT_EQ(Story().lastFrontierData.id, -1);
    EXPECT_FALSE(Story().OnInvasion());
    EXPECT_TRUE(Story().inventory->resources.empty()) << "a stored list is not seeded again";
    EXPECT_FALSE(Story().inventory->recipes.empty());
    EXPECT_GT(Story().hero->MaxHealth(), 0);
}

// The timer writes about once a second, so 1.1 seconds are enough for one write. The change made
// while saving was off is not lost: it is written after saving is turned on, with no further
// change needed.
TEST_F(Saving, TheTimerWritesOnlyWhileSavingIsOn) {
    Story().hero->SetExp(2);
    RunSeconds(1.1);
    EXPECT_EQ(StoredExp(), 2);

    App::save->DisableSaving();
    Story().hero->SetExp(3);
    RunSeconds(2.1);
    EXPECT_EQ(StoredExp(), 2);

    App::save->EnableSaving();
    RunSeconds(1.1);
    EXPECT_EQ(StoredExp(), 3);
}

TEST_F(Saving, TheLastSecondIsWrittenOnPausingQuittingAndSigningOut) {
    // With the timer stopped, each write seen below must come from the logout, the pause or the
    // quit itself.
    App::save->StopSaveTimer();
    Story().hero->SetExp(1);
    App::save->SaveAndLogout();
    SignIn();
    EXPECT_EQ(StoredExp(), 1);

    App::save->EnableSaving();
    Story().hero->SetExp(2);
    App::save->Logout();
    SignIn();
    EXPECT_EQ(StoredExp(), 1) << "a session that is ended for the player writes nothing";

    // The live story still holds the 2 that Logout left unwritten, and pausing now writes it.
    App::save->EnableSaving();
    game->engine.SetPaused(true);
    EXPECT_EQ(StoredExp(), 2);

    Story().hero->SetExp(3);
    game->engine.Quit();
    Launch();
    RunUntil([] { return App::initialized; });
    EXPECT_EQ(StoredExp(), 3);
}

// Breaks one request per load, moving on by one request each time, for each kind of failure. Gold,
// a milestone and a training answer are stored first, so a record replaced by defaults would
// differ from the copy taken before.
TEST_F(Saving, NoFailedRequestOfALoadHarmsTheStoredRecords) {
    Story().inventory->AddResource(LootInstance::GoldInstance(77));
    App::save->user->SetMilestoneComplete("kept");
    App::save->champions->RecordTrainingAnswer(true);
    // A load itself brings the user's count of completed cards up to date.
    App::save->edu->SyncCompletedCards();
    Store();
    const Json before = MainDocuments();

    for (const auto effect : {NetworkFault::Cut, NetworkFault::Fail, NetworkFault::LoseReply}) {
        SCOPED_TRACE(effect);
        int failedLoads = 0;
        for (int spared = 0;; ++spared) {
            SCOPED_TRACE(spared);
            // Each pass starts on a new device, so the load cannot fall back on what an earlier
            // pass left in the game.
            MoveToNewDevice();
            bool cannotConnect = false;
            const Subscription watch = CommonEvents::OnRequiredDownloadFail.Subscribe([&] { cannotConnect = true; });
            *fault = {.effect = effect, .after = spared, .times = 1};
            const bool failed = LoadFails();
            // Requests that go on after the load has ended get another second, so a fault that
            // hits one of them counts as a hit too.
            RunSeconds(1);
            const bool wasHit = fault->times == 0;
            *fault = {};
            errors.Take();
            // A failed load has to announce it, leave saving off and sign the player out. A load
            // that succeeds despite the fault is allowed, but must pass the same document check.
            if (failed) {
                ++failedLoads;
                EXPECT_TRUE(cannotConnect);
                EXPECT_FALSE(App::save->savingEnabled);
                EXPECT_FALSE(App::save->signedIn);
            }

            // Saving is forced on and each record is written, so data that was never read would
            // land in the documents here if nothing held it back.
            App::save->EnableSaving();
            App::save->SaveGame();
            App::save->SaveEdu();
            App::save->SaveUser();
            App::save->champions->Save();
            Store();
            EXPECT_EQ(MainDocuments(), before);
            // The fault was not used up, so the load made no more requests than were spared and
            // every position has been tried.
            if (!wasHit) break;
        }
        EXPECT_GE(failedLoads, 2) << "the game and the education documents are read only once";
    }
}

// The fault has no limit, so each try fails, and the three logged errors count the tries. A cut
// connection must be reported as CannotConnect and not as missing data, which could lead to a new
// account being written.
TEST_F(Saving, AnUnreadableUserDocumentFailsTheLoadAfterThreeTries) {
    MoveToNewDevice();
    fault->effect = NetworkFault::Cut;
    EXPECT_EQ(Await(App::save->UserDataExists()), SaveData::DataStatus::CannotConnect);
    errors.Take();
    EXPECT_FALSE(Await(App::save->LoadUserData()));
    EXPECT_EQ(errors.Take().size(), 3);

    EXPECT_TRUE(LoadFails());
    RunUntilShown("Cannot Connect");
    errors.Take();
}

// One document lacks a key and the other holds story text that ends in mid-member. Set replaces
// the whole document, because a merge would leave the erased key in place. Even with saving turned
// on, the broken text must stay as it was.
TEST_F(Saving, ABrokenGameDocumentFailsTheLoadAndIsNeverReplaced) {
    Json withoutKey = Stored(GameDoc);
    withoutKey.erase("reviewed");
    Json cutShort = Stored(GameDoc);
    cutShort["vodizoGame"] = R"({"hero":{"id":0,"ex)";

    for (const Json& broken : {withoutKey, cutShort}) {
        Document(GameDoc).Set(broken);
        EXPECT_TRUE(LoadFails());
        App::save->EnableSaving();
        App::save->SaveGame();
        Store();
        EXPECT_EQ(Stored(GameDoc), broken);
    }
}

TEST_F(Saving, ASecondAccountOnTheDeviceSeesNothingOfTheFirst) {
    PreparedAccount::ReachLevel(9);
    App::save->user->SetMilestoneComplete("first-only");
    App::save->champions->RecordTrainingAnswer(true);
    App::save->inventory->UpdateLudosLocally(100);
    App::save->Logout();

    // Its registration was interrupted, so it has no documents at all.
    Await(cloud->auth.CreateUser("bob@example.com", PreparedAccount::Password));
    // Saving is on while the first player's records may still be in memory, so a leak would be
    // written into the second account here.
    App::save->EnableSaving();
    Store();
    EXPECT_EQ(Await(App::save->UserDataExists()), SaveData::DataStatus::PartiallyExists);
    Load();
    Store();

    EXPECT_EQ(App::StoryState(), nullptr);
    EXPECT_EQ(App::AdventurerLevel(), 1);
    EXPECT_EQ(App::save->champions->trainingData->bestTrainingStreak, 0);
    EXPECT_EQ(App::save->inventory->ludos, 5);
    EXPECT_EQ(Stored(GameDoc)["vodizoGame"], "");
    EXPECT_EQ(Stored()["milestones"], "");
}

// Saving is off, so the new hair exists only in memory while the milestones change on the server.
// Rereading keeps the same avatar object for whoever holds it. The second read shows that
// milestones are replaced and not appended.
TEST_F(Saving, RereadingTheUserKeepsUnsavedChangesAndTakesTheRest) {
    App::save->DisableSaving();
    const auto avatar = App::save->user->avatar;
    avatar->hairId = 4;
    Document().Merge({{"milestones", "a,b"}});

    for (int reads = 0; reads < 2; ++reads) EXPECT_TRUE(Await(App::save->LoadUserData()));
    EXPECT_EQ(App::save->user->avatar, avatar);
    EXPECT_EQ(avatar->hairId, 4);
    EXPECT_THAT(App::save->user->milestones, ElementsAre("a", "b"));
}

// A return from the background that cannot read the user record signs the player out before the title comes.
TEST_F(Saving, AQuestionReportWhileNobodyIsSignedInIsLoggedAndPassedOver) {
    App::save->Logout();
    // The failure is caught inside the call and ends up in the error log, so a report can never
    // interrupt the game.
    EXPECT_NO_THROW(App::save->SaveQuestionError(1101, "A typo"));
    EXPECT_THAT(errors.Take(), ElementsAre("Crash saving question. error: Nobody is signed in"));
}

TEST_F(Saving, SideDocumentsReachTheirPaths) {
    App::save->SaveAvatarAtHub(2);
    App::save->SaveFeedback(4, "Lovely");
    App::save->SaveQuestionError(1101, "A typo");
    Store();

    const Json presence =
        Await(cloud->documents.Document("location_states/hub_2/players/" + App::UserId()).Get()).Data();
    EXPECT_EQ(presence["nickname"], "Farmhand");
    EXPECT_EQ(presence["avatar"].size(), 16);

    // No player may read the other two, so they are looked for in the backend's files.
    std::string backend;
    // The files are joined into one text, so the search does not depend on which of them holds a
    // record.
    for (const std::string& file : Files::List(dataFolder.Path() + "/backend", "")) backend += Files::Read(file);
    for (const char* text :
         {"feedback_monthly/2026-03/5", R"("feedback":"Lovely","level":1,"languageId":0,"percentCorrect":"None")",
          "question_errors_monthly/2026-03/EnglishSpanish/1101/2026-03-10", R"("message":"A typo")"}) {
        EXPECT_TRUE(backend.find(text) != std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Tessal
