/*
 * Declares a page that is made first and then given its topic through Initialize, which fills the
 * scene objects linked here.
 */
#pragma once

#include <memory>

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class CategoryData;
class UnitProgressContainer;

/// The full-screen page with all the cards of a topic. Its end is PlatformEvents::OnFullScreenPageClosed.
class WordListMenu : public Component {
public:
    // To be called once for each page, as every call adds a full set of cards.
    void Initialize(std::shared_ptr<CategoryData> categoryData);

private:
    void OnCreate() override;
    void OpenPackDescription();
    void OnOpenQuestionError(int questionId);
    void CloseMenu();

    SceneObject wordListCardParent{this, "wordListCardParent"};
    SceneObject packDescriptionParent{this, "packDescriptionParent"};
    LanguageText titleText{this, "page.label"};
    Link<UnitProgressContainer> progressContainer{this, "progressContainer"};
    Button descriptionButton{this, "descriptionButton"};
    Button closeButton{this, "page.backButton"};

    // Kept after Initialize because the pack description is built from it on each tap.
    std::shared_ptr<CategoryData> data;
};

}  // namespace Tessal
