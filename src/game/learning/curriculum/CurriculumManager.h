#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/assets/AssetLoader.h"
#include "game/learning/curriculum/Curriculum.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

class LanguagePairData;

/// The course that is being studied: loads its tables and fonts, and draws question lists from the learner's focus.
class CurriculumManager : public Curriculum, public Tracked {
public:
    /// As a starting unit: keep the learner's focus, or choose one if there is none.
    static constexpr int KeepFocus = -1;

    // ---- Loading

    /// Does not wait for the load.
    void Initialize(bool loadTables);
    /// Reads the tables unless they are the loaded ones, then sets the focus. It waits its turn behind a running load.
    /// A failure raises CommonEvents::OnRequiredDownloadFail, and the next call reads the tables again.
    Task<> LoadTables(const LanguagePairData* languagePairData, int startingUnitId);
    /// Gives up after 12 seconds, without failing: look at `loadComplete`.
    Task<> WaitForTablesToLoad() const;
    Task<> SetFonts(const LanguagePairData* languagePairData);

    // ---- Question lists

    /// The unfinished cards in the course's order, topped up with the completed ones that were answered worst.
    QuestionList GetQuestionList(const std::vector<int>& categoryIds, int numQuestions) const;
    /// The deck that a battle or a training round would get now.
    QuestionList GetFocusQuestionList() const;
    /// Completed cards that are due again.
    QuestionList GetSpacedRepetitionQuestions(int numQuestions) const;
    bool QuestionsExistInCategories(const std::vector<int>& categoryIds) const;

    // ---- Focus

    /// Focuses on the nearest unfinished unit after the one of that order (-1 for the start), else before it, else on
    /// the last. Null when no unit is loaded.
    std::shared_ptr<UnitData> SetNextUnitFocus(int startingUnitIndex) const;
    void SetUnitFocus(int unitId) const;
    void SetDefaultFocusIfNoFocus() const;

    /// The tables may be read.
    bool loadComplete = false;
    bool isLoading = false;
    /// Each is empty while it is not loaded.
    Font nativeFont;
    Font targetFont;
    Font targetFontHeading;
    std::string deployment;
    /// Unless empty, the next load uses it in place of the pair's deployment.
    std::string deploymentOverride;
    /// The pair that is loaded or being loaded, or -1.
    int loadedCurriculumId = -1;

private:
    Task<> LoadAfter(std::optional<AnyTask> earlierLoad, const LanguagePairData* pair, int startingUnitId);
    Task<> ReadTables(const LanguagePairData* pair);
    Task<Curriculum> DownloadTables(const LanguagePairData* pair) const;
    void SetStartingFocus(const LanguagePairData& pair, int startingUnitId) const;

    std::optional<AnyTask> latestLoad;
    const LanguagePairData* fontsWantedFor = nullptr;
    std::vector<AssetHandle> fontHandles;
};

}  // namespace Tessal
