/*
 * Steps a player through a row of pages, each built from its template as it is reached. Next
 * either starts validation on an unvalidated page or completes it and moves on, while Back
 * destroys the page and shows the one before. contentList and curIndex move in step, so the
 * current page is the last in the list.
 */
#include "game/core/forms/Form.h"

#include "base/Lists.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

TESSAL_COMPONENT(FormContent);
TESSAL_COMPONENT(Form);

void FormContent::Initialize() {
    cg.SetAlpha(0);
}

void FormContent::Show() {
    cg.FadeTo(1, 0.25f);
    cg.SetBlocksInput(true);
}

void FormContent::Hide() {
    cg.FadeTo(0, 0.25f);
    cg.SetBlocksInput(false);
}

void FormContent::Destroy() {
    Hide();
    // Must match the fade time in Hide, or the page would vanish early or linger unseen.
    self.Destroy(0.25f);
}

void Form::OnCreate() {
    backButton.OnTap(this, &Form::PrevContent);
    nextButton.OnTap(this, &Form::NextContent);
}

void Form::Initialize() {
    contentList.clear();
    curIndex = 0;
    SetButtons(backEnabledAtStart, false);
    ShowCurrentPage();
    cg.SetAlpha(0);
    cg.FadeTo(1, 0.25f);
}

void Form::OnUpdate() {
    // Read on every update, so a page can change its two settings without telling the form.
    if (const Ref<FormContent> page = CurContent()) SetButtons(page->backEnabled, page->nextEnabled);
}

Ref<FormContent> Form::CurContent() const {
    return curIndex >= 0 && curIndex < Count(contentList) ? contentList[curIndex] : nullptr;
}

void Form::NextContent() {
    const Ref<FormContent> page = CurContent();
    if (!page) return;

    if (!page->validated) {
        page->StartValidation();
    } else {
        page->Complete();
        if (curIndex + 1 < Count(*pages)) {
            page->Hide();
            ++curIndex;
            ShowCurrentPage();
        } else {
            SetButtons(false, false);
        }
    }
    AudioEvents::FirePlayNextSfx();
}

void Form::PrevContent() {
    const Ref<FormContent> page = CurContent();
    if (!page) return;

    AudioEvents::FirePlayBackSfx();
    page->Destroy();
    // With curIndex at 2, three pages shrink to two, so going forward again builds a fresh page.
    contentList.resize(curIndex);
    // From the first page this gives -1, which leaves CurContent empty, so further taps do nothing
    // during the fade.
    if (--curIndex >= 0) {
        ShowCurrentPage();
    } else {
        cg.FadeTo(0, 0.3f).OnComplete(this, &Form::Cancel);
    }
}

void Form::ShowCurrentPage() {
    if (curIndex >= Count(contentList)) {
        contentList.push_back(Instantiate<FormContent>(pages->at(curIndex), contentParent));
        contentList.back()->Initialize();
    }
    titleText.SetText(CurContent()->GetName());
    CurContent()->Show();
}

void Form::SetButtons(bool back, bool next) {
    backButton.SetInteractable(back, true);
    nextButton.SetInteractable(next, true);
}

void Form::Cancel() {
    CommonEvents::FireFormCancel();
    Destroy();
}

}  // namespace Tessal
