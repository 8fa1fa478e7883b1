#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

/// Base of a form's pages.
class FormContent : public Component {
public:
    /// The form's title on this page.
    virtual std::string GetName() const { return ""; }
    /// The player moves on from the page, which is validated.
    virtual void Complete() {}
    /// The player tries to move on from the page, which is not.
    virtual void StartValidation() {}

    void Initialize();
    void Show();
    void Hide();
    /// Fades out first.
    void Destroy();

    bool validated = true;
    /// The form's buttons follow these two.
    Setting<bool> nextEnabled{this, "nextEnabled", false};
    Setting<bool> backEnabled{this, "backEnabled", true};

private:
    const CanvasGroup cg{self};
};

/// Leads through pages, which it makes as they are reached and destroys as they are left backwards. Going back from the
/// first one ends in CommonEvents::OnFormCancel.
class Form : public Component {
public:
    void Initialize();
    void NextContent();
    void PrevContent();
    /// Empty once the form is cancelled.
    Ref<FormContent> CurContent() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowCurrentPage();
    void SetButtons(bool back, bool next);
    void Cancel();

    CanvasGroup cg{this, "cg"};
    Text titleText{this, "titleText"};
    SceneObject contentParent{this, "contentParent"};
    PrimaryButton backButton{this, "backButton"};
    PrimaryButton nextButton{this, "nextButton"};
    Setting<bool> backEnabledAtStart{this, "backEnabledAtStart", true};
    /// The names of their templates.
    Setting<std::vector<std::string>> pages{this, "pages"};

    int curIndex = 0;
    std::vector<Ref<FormContent>> contentList;
};

}  // namespace Tessal
