/*
 * Loads a course one request at a time and keeps its fonts in step with the latest request.
 * LoadTables queues each call behind the one before, and LoadAfter reads the tables if another
 * pair is loaded, then sets the focus. ReadTables has a separate Curriculum downloaded and copies
 * it over its own base once complete, so a failed download leaves no half-read tables.
 * loadComplete, isLoading and loadedCurriculumId tell other code how far it has come.
 */
#include "game/learning/curriculum/CurriculumManager.h"

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/storage/PublicCloudStorage.h"

namespace Tessal {

namespace {

constexpr int MaxLoadWaits = 6;
constexpr double LoadWaitSeconds = 2;

/// Ends when `task` does, and leaves its failure to its own caller.
Task<> EndOf(const AnyTask& task) {
    const Promise<> ended;
    // The lambda holds its own copy of the promise, which is still there after this function has
    // returned.
    task.WhenDone([ended] { ended.Resolve(); });
    return ended.GetTask();
}

}  // namespace

void CurriculumManager::Initialize(bool loadTables) {
    Log::Debug("Curriculum manager init");
    if (!loadTables) return;
    Log::Debug("Need to load tables");
    LoadTables(CurEducation().CurLanguagePairData(), KeepFocus);
}

Task<> CurriculumManager::LoadTables(const LanguagePairData* languagePairData, int startingUnitId) {
    const Promise<> turn;
    // The exchange puts this call's turn at the end of the queue and hands over the one before it,
    // before LoadAfter can suspend. With calls A, B and C, B waits for A and C waits for B.
    const Task<> load = LoadAfter(std::exchange(latestLoad, turn.GetTask()), languagePairData, startingUnitId);
    // The turn ends with the load, whether it succeeded or not, so a failed load neither blocks
    // the next one nor passes its error on to it.
    load.WhenDone([turn] { turn.Resolve(); });
    return load;
}

Task<> CurriculumManager::LoadAfter(std::optional<AnyTask> earlierLoad, const LanguagePairData* pair,
                                    int startingUnitId) {
    if (earlierLoad) co_await *earlierLoad;
    if (!pair) throw std::invalid_argument("There is no language pair to load");
    // Compared after the wait, so it sees what the earlier load achieved: two calls in a row for
    // the same pair download once if the first succeeds.
    if (loadedCurriculumId != pair->id) co_await ReadTables(pair);
    SetStartingFocus(*pair, startingUnitId);
    Log::Debug("Done loading tables");
}

Task<> CurriculumManager::ReadTables(const LanguagePairData* pair) {
    // Not awaited, so the tables do not wait for the fonts.
    SetFonts(pair);
    Log::Debug("Starting to load tables");
    deployment = deploymentOverride.empty() ? pair->GetDeployment() : deploymentOverride;
    Log::Info("Curriculum Deployment: {}", deployment);
    loadedCurriculumId = pair->id;
    loadComplete = false;
    isLoading = true;

    const Task<Curriculum> download = DownloadTables(pair);
    // Waits without throwing, so the two fields below are put right after a failure as well. The
    // failure itself comes out of Result.
    co_await EndOf(download);
    isLoading = false;
    // After a failure, -1 matches no pair being asked for, which makes the next LoadTables read
    // again.
    loadedCurriculumId = download.Succeeded() ? pair->id : -1;
    try {
        // Assigns only the Curriculum part, so the fonts, the queue and the flags of this object
        // stay as they are.
        static_cast<Curriculum&>(*this) = download.Result();
    } catch (const FormatError&) {
        // The storage client raises it for the files that it cannot get.
        CommonEvents::FireRequiredDownloadFail();
        throw;
    }
    loadComplete = true;
}

Task<Curriculum> CurriculumManager::DownloadTables(const LanguagePairData* pair) const {
    const auto download = [pair](const std::string& file) {
        return App::storage->GetFileContents(pair->curriculumBucket, file, true);
    };
    // Filled apart from the live tables, which stay usable as they were across the waits below.
    Curriculum tables;

    const std::string units = deployment + pair->GetCurriculumUnitsFile();
    // The downloaded text lives until the end of this statement, long enough for the reader's
    // views into it.
    tables.ReadUnits(co_await download(units), units);
    Log::Debug("Units loaded");

    const std::string packs = deployment + pair->GetCurriculumPacksFile();
    tables.ReadPacks(co_await download(packs), packs, pair->id);
    Log::Debug("Packs loaded");

    const std::string cards = deployment + pair->GetCurriculumCardsFile();
    tables.ReadCards(co_await download(cards), cards);
    Log::Debug("Cards loaded");

    tables.CleanUp();
    co_return tables;
}

void CurriculumManager::SetStartingFocus(const LanguagePairData& pair, int startingUnitId) const {
    // The learner may have switched language during the download, and these categories mean nothing in that course.
    const auto& edu = App::save->edu;
    if (!edu || edu->curLanguagePairId != pair.id) return;
    // KeepFocus is -1, so any other value is taken as a unit id and replaces the learner's focus.
    startingUnitId == KeepFocus ? SetDefaultFocusIfNoFocus() : SetUnitFocus(startingUnitId);
}

Task<> CurriculumManager::WaitForTablesToLoad() const {
    Log::Debug("Checking for tables to load");
    // Returns at once when the tables are ready. Otherwise it looks again every 2 seconds, so it
    // may notice the end of a load up to 2 seconds late.
    for (int waits = 0; waits < MaxLoadWaits && !loadComplete; ++waits) {
        Log::Debug("Load not complete, waiting");
        co_await Delay(LoadWaitSeconds);
    }
}

Task<> CurriculumManager::SetFonts(const LanguagePairData* languagePairData) {
    // Marks this as the latest request, so that an older one still waiting for a font can tell
    // that it has been replaced.
    fontsWantedFor = languagePairData;
    fontHandles.clear();
    nativeFont = targetFont = targetFontHeading = {};

    const std::pair<Font*, std::string> wanted[] = {{&nativeFont, languagePairData->nativeFontRef},
                                                    {&targetFont, languagePairData->targetFontRef},
                                                    {&targetFontHeading, languagePairData->targetFontHeadingRef}};
    Font latest;
    for (const auto& [font, name] : wanted) {
        // A font named like the one just before it is reused. A heading font equal to the target
        // font is thus loaded once.
        if (name != latest.name) {
            const Loaded<Font> loaded = co_await AssetLoader::LoadFont(name);
            // Comes before the status check and the writes, so a replaced request neither reports
            // its failure nor puts its font over the newer choice.
            if (fontsWantedFor != languagePairData) co_return;
            if (loaded.status != LoadStatus::Succeeded) throw std::runtime_error("Could not load the font " + name);
            fontHandles.push_back(loaded.handle);
            latest = loaded.asset;
        }
        *font = latest;
    }
}

}  // namespace Tessal
