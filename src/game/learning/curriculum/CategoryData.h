#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "game/learning/curriculum/LanguagePairData.h"

namespace Tessal {

class FlashCardData;
class UnitData;

/// A handful of cards that belong together: a "pack" in the course files, a "topic" to the player.
class CategoryData : public Tracked, public std::enable_shared_from_this<CategoryData> {
public:
    CategoryData(int id, std::string categoryName, int order, std::string_view description, Ref<UnitData> unitData);

    void SetExercisesActive(bool tf, bool mc, bool wordBuilder, bool tracing);
    void SetOptions(bool ttsWithTargetQuestion, bool primaryUsesNativeCharacters, bool secondaryUsesNativeCharacters);

    bool HasDescription() const;
    int NumCards() const;

    // ---- Progress, in the current education state

    int NumComplete() const;
    bool Completed() const { return NumComplete() == NumCards(); }
    /// From 0 to 1.
    float PercentComplete() const;
    /// The cards that the learner has met.
    int NumQuestionsIntroduced() const;
    /// The answers given to its cards.
    int NumQuestionsCompleted() const;

    // ---- How its target texts are set. One in the learner's own script is set like a native text.

    float GetMaxTargetFontOnCard(bool isSecondaryText) const;
    float GetMaxTargetFontInTraining(bool isSecondaryText) const;
    float GetMaxTargetFontOnWordList(const LanguagePairData& languagePair, bool isSecondaryText) const;
    LanguagePairData::MultipleChoiceButtonHeight GetTargetButtonHeight(bool isSecondaryText) const;

    int id;
    std::string categoryName;
    /// By their order.
    std::vector<std::shared_ptr<FlashCardData>> flashCards;
    Ref<UnitData> unitData;
    int order;
    std::string description;
    bool tfActive = false;
    bool mcActive = false;
    bool wordBuilderActive = false;
    bool tracingActive = false;
    /// A card is spoken when its target text appears, rather than when its native text does.
    bool ttsWithTargetText = true;
    bool primaryTlUsesNativeCharacters = false;
    bool secondaryTlUsesNativeCharacters = false;

private:
    bool UsesNativeCharacters(bool isSecondaryText) const;
};

}  // namespace Tessal
