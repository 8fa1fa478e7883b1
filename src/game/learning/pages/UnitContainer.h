#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "game/learning/pages/PracticeButton.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class CategoryCard;
class UnitData;
class UnitProgressContainer;

/// A unit's row on the language content page. It opens to show its topics, and keeps them in step with what is chosen
/// elsewhere on the page: while hidden, they would hear no events themselves.
class UnitContainer : public Component {
public:
    /// It starts transparent, and open if the focus has any of its topics.
    void Initialize(std::shared_ptr<UnitData> unitData);
    void Show(float delay) const;

    std::shared_ptr<UnitData> data;
    const LanguageText unitTitle{this, "unitTitle"};
    const LanguageText unitDescription{this, "unitDescription"};

private:
    void OnCreate() override;
    bool HasTopicInFocus() const;
    void ToggleTopics();
    void ShowTopics();
    void SetTopicsShown(bool shown) const;
    void SetPracticing(bool practicing) const;
    void OnUnitSelected(const std::shared_ptr<UnitData>& unit);
    void OnCategorySelect(const Ref<CategoryCard>& card);

    Link<UnitProgressContainer> progressContainer{this, "progressContainer"};
    Link<PracticeUnitButton> practiceUnitButton{this, "practiceUnitButton"};
    Button showTopicsButton{this, "showTopicsButton"};
    SceneObject categoryParent{this, "categoryParent"};

    /// Made when the row first opens.
    std::vector<Ref<CategoryCard>> categoryCards;
};

}  // namespace Tessal
