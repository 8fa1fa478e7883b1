#pragma once

#include <memory>

#include "engine/View.h"
#include "game/learning/pages/PracticeButton.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class CategoryData;

/// A topic with its progress, its place in the focus, and the way to its word list.
class CategoryCard : public Component {
public:
    void Initialize(std::shared_ptr<CategoryData> categoryData);
    void SetWidthControlsHeight() const { self.Set("widthControlsHeight", true); }
    /// Hides both controls.
    void SetReadOnly() const { buttonsContainerObj.SetActive(false); }
    /// Leaves only the word list's.
    void SetViewWordsOnly() const { practiceCategoryButton->self.SetActive(false); }

    bool Selected() const { return practiceCategoryButton->selected; }

    std::shared_ptr<CategoryData> data;
    Link<PracticeCategoryButton> practiceCategoryButton{this, "selectButton"};

private:
    void OnCreate() override;

    LanguageText titleText{this, "titleText"};
    Image progressGauge{this, "progressGauge"};
    Text progressText{this, "progressText"};
    Button wordListButton{this, "wordListButton"};
    SceneObject buttonsContainerObj{this, "buttonsContainerObj"};
};

}  // namespace Tessal
