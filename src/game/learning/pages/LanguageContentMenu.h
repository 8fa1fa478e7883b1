#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

class CategoryCard;
class EducationState;
class UnitContainer;

/// The full-screen page on which the learner chooses the focus: some or all of the topics of one unit. It starts by
/// itself. Every tap changes the live focus, and closing saves it.
class LanguageContentMenu : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    Routine Populate();
    void SyncTextSizes() const;
    void OnPracticeListChange(const Ref<CategoryCard>& card);
    void ScrollToBottom(float delay);
    void Close();

    SceneObject unitParent{this, "unitParent"};
    PlatformButton closeButton{this, "closeButton"};
    ScrollView contentScrollRect{this, "contentScrollRect"};

    std::shared_ptr<EducationState> state;
    std::vector<int> originalCategories;
    std::vector<Ref<UnitContainer>> unitContainers;
};

}  // namespace Tessal
