/*
 * Tests the services that live as long as the app: remote configuration, telemetry, the asset
 * registry, the game clock, reminders and audio. Each test launches to the title, changes an input
 * such as a configuration value or the wall clock, lets frames or seconds pass, and reads the
 * service's answer. Several need Register first, because minute events and reminders appear only
 * once there is a player. Errors that a service logs are collected in `errors`, and Take hands
 * them over for comparison.
 */
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Strings.h"
#include "engine/assets/Rig.h"
#include "engine/device/Notifications.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/audio/AudioController.h"
#include "game/core/clock/TimeManager.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/services/Analytics.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "support/GameTest.h"

namespace Tessal {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ServicesTest : public GameTest {
protected:
    void SetUp() override { LaunchToTitle(); }

    // Sets the value and then awaits a fetch, so that the service has it before it is read. The
    // result is the app's own configuration, so the next call changes what an earlier reference
    // shows.
    const RemoteConfig& ConfigWith(const std::string& value) {
        SetConfig("key", value);
        Await(App::remoteConfig->FetchDataAsync());
        return *App::remoteConfig;
    }

    // Joins all telemetry files, so a test can search for text without knowing which file it went
    // to.
    std::string Telemetry() const {
        std::string all;
        for (const std::string& path : Files::List(dataFolder.Path() + "/telemetry", "")) all += Files::Read(path);
        return all;
    }
};

TEST_F(ServicesTest, ConfigurationValuesAreConvertedOrRefused) {
    // The fraction is cut off towards zero: -3.9 becomes -3, not -4.
    EXPECT_EQ(ConfigWith("-3.9").GetInt("key"), -3);
    // 2^24 + 1, the first whole number a float cannot hold. A detour through float would give
    // 16777216.
    EXPECT_EQ(ConfigWith("16777217").GetInt("key"), 16'777'217);
    EXPECT_EQ(ConfigWith("1.5").GetFloat("key"), 1.5f);
    EXPECT_TRUE(ConfigWith("YES").GetBool("key"));
    EXPECT_FALSE(ConfigWith("Off").GetBool("key"));
    EXPECT_THROW(ConfigWith("maybe").GetBool("key"), FormatError);
    // The whole text has to be an acceptable number; "12 gold" is not read as 12.
    for (const char* bad : {"", "12 gold", "1e12", "nan"})
        EXPECT_THROW(ConfigWith(bad).GetInt("key"), FormatError) << bad;

    // A missing key reads as empty text or false, but a number has no such fallback and throws.
    EXPECT_EQ(App::remoteConfig->GetString("absent"), "");
    EXPECT_FALSE(App::remoteConfig->GetBool("absent"));
    EXPECT_THROW(App::remoteConfig->GetFloat("absent"), FormatError);
}

TEST_F(ServicesTest, OnlyAReleaseBuildReports) {
    Analytics::LogEventDetailed("questStarted", {{"thingId", 12}, {"tag", "first"}});
    EXPECT_THAT(Telemetry(), HasSubstr("new_session"));
    EXPECT_THAT(Telemetry(), HasSubstr(R"("thingId":12)"));
    // Comes from an event logged without a thingId: the field is written all the same, with empty
    // text.
    EXPECT_THAT(Telemetry(), HasSubstr(R"("thingId":"")"));

    SetConfig("debug_versions", "1");
    // Launched again so that the new setting applies. The older telemetry remains, so the check
    // below looks for a word used only after this point.
    LaunchToTitle();
    Analytics::LogEventDetailed("unreported");
    App::LogException(std::runtime_error("unreported"));
    EXPECT_THAT(errors.Take(), ElementsAre("unreported"));
    EXPECT_THAT(Telemetry(), Not(HasSubstr("unreported")));
}

TEST_F(ServicesTest, TheRegistryFindsByIdAndNamesAMiss) {
    std::vector<std::string> names;
    for (const LanguagePairData* pair : App::assets->GetAllLanguagePairs()) {
        EXPECT_EQ(App::assets->GetLanguagePair(pair->id), pair);
        names.push_back(pair->languageName);
    }
    // WhenSorted sorts a copy of the list and compares it with the list itself, which matches only
    // if the names were in order already.
    EXPECT_THAT(names, testing::AllOf(Not(testing::IsEmpty()), testing::WhenSorted(names)));

    EXPECT_FALSE(App::assets->GetItem(9999));
    EXPECT_FALSE(App::assets->GetCard(9999));
    EXPECT_FALSE(App::assets->GetRoute(9999));
    // Three misses leave two messages, so one of the lookups returns nothing without reporting it.
    EXPECT_THAT(errors.Take(),
                ElementsAre("Factory could not find item, id: 9999", "Factory couldn't find region node id: 9999"));
}

TEST_F(ServicesTest, AnAssetStaysLoadedUntilItsLastHolderLetsGo) {
    int loads = 0;
    const Subscription counting = CommonEvents::OnAddressableAssetLoaded.Subscribe([&] { ++loads; });
    const auto hold = [this] { EXPECT_TRUE(Await(App::assets->GetSpriteAsset("title/logo"))); };
    const auto letGo = [] { App::assets->RemoveAssetDependency("title/logo"); };

    // Holders go 1, 2, 1, 2 on a single load. Two releases then bring them to 0, and the next hold
    // has to load again.
    hold();
    hold();
    letGo();
    hold();
    EXPECT_EQ(loads, 1);
    letGo();
    letGo();
    hold();
    EXPECT_EQ(loads, 2);

    EXPECT_TRUE(Await(App::assets->GetSkeletonDataAsset("creatures/boar")));
    EXPECT_FALSE(Await(App::assets->GetSkeletonDataAsset("creatures/none")));
    // The boar adds one load; the asset that does not exist adds none.
    EXPECT_EQ(loads, 3);
}

TEST_F(ServicesTest, TheCalendarFollowsTheWallClock) {
    const DateTime epoch(DateTime::Zone::Utc, 2020, 6, 15, 13, 48);
    // A calendar day lasts 24 real minutes, so 60 hours are 150 days: a year of 120 and a season
    // of 30, which is day 0 of Spring in year 1.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(-61.5), "12:0-1 - Day 0 of Winter - Year 0"},
        {TimeSpan::FromSeconds(61), "12:01 - Day 0 of Winter - Year 0"},
        {TimeSpan::FromMinutes(24), "12:00 - Day 1 of Winter - Year 0"},
        {TimeSpan::FromHours(48 + 12), "12:00 - Day 0 of Spring - Year 1"},
    };
    for (const auto& [elapsed, shown] : cases) {
        WallClock::Set(epoch + elapsed);
        // The clock ticks once a second, so a little more than that is needed for it to notice the
        // new time.
        RunSeconds(1.1);
        EXPECT_EQ(App::time->Print(), shown);
    }
    EXPECT_TRUE(App::time->IsDay());
    // The last case left the clock at 12:00, and both fractions are for that moment: 120 / 420 is
    // about 0.29 and 360 / 900 is 0.4.
    EXPECT_FLOAT_EQ(App::time->GetTimeOfDayCompletion(), 120.f / 420);
    EXPECT_FLOAT_EQ(App::time->GetDaylightCompletion(), 360.f / 900);
}

TEST_F(ServicesTest, TheClockTicksEachSecondAndTheMinuteOnlyForAPlayer) {
    int seconds = 0;
    int minutes = 0;
    const Subscription clock = AdventureEvents::OnClockChange.Subscribe([&] { ++seconds; });
    const Subscription minute = CommonEvents::OnMinutePassed.Subscribe([&] { ++minutes; });
    // Takes the counter by reference, because it has to see the count rise while time runs. The
    // limit of 61 leaves room for a whole minute.
    const auto runUntilNext = [&](const int& count) {
        const int before = count;
        RunUntil([&] { return count > before; }, 61);
    };

    // Lines the test up with a tick, so that 0.9 seconds later there is no second one and at 1.1
    // seconds there is.
    runUntilNext(seconds);
    RunSeconds(0.9);
    EXPECT_EQ(seconds, 1);
    RunSeconds(0.2);
    EXPECT_EQ(seconds, 2);
    // Seconds are counted without a player, minutes are not.
    EXPECT_EQ(minutes, 0);

    Register();
    EXPECT_GE(minutes, 1);
    // Starts from a fresh minute: 59 seconds bring nothing, 60.5 seconds bring exactly one.
    runUntilNext(minutes);
    const int counted = minutes;
    RunSeconds(59);
    EXPECT_EQ(minutes, counted);
    RunSeconds(1.5);
    EXPECT_EQ(minutes, counted + 1);
}

TEST_F(ServicesTest, RemindersAreScheduledByTheLocalClock) {
    const auto local = [](int year, int month, int day, int hour, int minute) {
        return DateTime(DateTime::Zone::Local, year, month, day, hour, minute);
    };
    WallClock::SetZone("Europe/Madrid");
    // Ten minutes before midnight near the end of the year, so the fire times run over into a new
    // day, month and year.
    WallClock::Set(local(2030, 12, 30, 23, 50));
    App::notificationsManager->ScheduleInactivityNotifications();
    // Without a registered player nothing is scheduled.
    EXPECT_THAT(Notifications::Scheduled(), testing::IsEmpty());

    Register();
    App::notificationsManager->ScheduleInactivityNotifications();
    // Scheduling again replaces the earlier reminders, so the total below contains no doubles.
    App::notificationsManager->ScheduleInactivityNotifications();
    App::notificationsManager->ScheduleChallengeStartNotification();
    App::notificationsManager->ScheduleInvasionNotification();

    const std::vector<Notification>& waiting = Notifications::Scheduled();
    ASSERT_EQ(waiting.size(), 8);
    // Eleven hours after the set time, which falls on the next day.
    EXPECT_EQ(waiting[0].fireTime, local(2030, 12, 31, 10, 50));
    EXPECT_EQ(waiting[1].title, "January Challenge Is On!");
    EXPECT_EQ(waiting[1].fireTime, local(2031, 1, 1, 15, 0));
    EXPECT_EQ(waiting[7].intentData, "inactivity-5");
    // Thirty-one days later at the same local time, and last in the list.
    EXPECT_EQ(waiting[7].fireTime, local(2031, 1, 30, 23, 50));
}

class AudioControllerTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToTitle();
        audio = App::GetAudioController();
    }

    // Empty when nothing plays, even if the source still holds a clip.
    std::string Playing() const { return audio->bgmSource.IsPlaying() ? audio->bgmSource.clip.Name() : ""; }

    Ref<AudioController> audio;
};

TEST_F(AudioControllerTest, AFadeCountsFramesAndMayBringBackTheEarlierMusic) {
    AudioEvents::FirePlayNewBgm(Sound("music/cutscene"), 0);
    RunFrames(2);
    // The last argument asks for the earlier music to return after the fade. After 20 frames the
    // cutscene tune is still on but faint; after 30 the title music is back at full volume.
    AudioEvents::FireFadeOutMusic(0.25f, 0, true);
    RunFrames(20);
    EXPECT_EQ(Playing(), "music/cutscene");
    EXPECT_LT(audio->bgmSource.Volume(), GameSaveData::MaxBgmVolume / 3);

    RunFrames(10);
    EXPECT_EQ(Playing(), "music/title");
    EXPECT_EQ(audio->bgmSource.Volume(), GameSaveData::MaxBgmVolume);

    // With 0 as the first argument the music simply stops, although the return of the earlier tune
    // is asked for.
    AudioEvents::FireFadeOutMusic(0, 0, true);
    RunFrames(5);
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioControllerTest, ASlowFadeDoesNotStopTheMusicThatFollowsIt) {
    const int generation = audio->BgmNumber();
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
    // Requested while the fade has only just begun. The fade must neither silence the new tune nor
    // leave it quieter.
    AudioEvents::FirePlayNewBgm(Sound("music/platform"), 0.5f);
    RunSeconds(3);
    EXPECT_EQ(Playing(), "music/platform");
    EXPECT_EQ(audio->bgmSource.Volume(), GameSaveData::MaxBgmVolume);
    // The number goes up for the new tune only, not for the fade before it.
    EXPECT_EQ(audio->BgmNumber(), generation + 1) << "one new tune is one generation";
}

TEST_F(AudioControllerTest, EffectsHeedRecordsThatLoadAfterTheFirstFrame) {
    Register();
    // Changed after the audio controller was already running, so the effect must take its volume
    // from the current record.
    App::save->games->curSfxVolume = 0;
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    RunFrames(2);
    EXPECT_EQ(audio->sfxSource.Volume(), 0);
    // This kind of effect has no sound for Good, and the call throws straight to the caller.
    EXPECT_THROW(AudioEvents::FirePlayVodizoSfx(SfxType::Good), std::out_of_range);
}

}  // namespace

}  // namespace Tessal
