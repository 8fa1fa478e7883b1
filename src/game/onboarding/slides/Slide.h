#pragma once

#include "engine/View.h"
#include "game/onboarding/slides/SlideData.h"

namespace Tessal {

class LanguagePairData;
class Slideshow;

/// One page of a slideshow: a picture, a title and a paragraph, each if its template has one.
class Slide : public Component {
public:
    void Initialize(SlideData slide, Ref<Slideshow> owner);
    /// With the data that its template gives.
    virtual void Initialize(Ref<Slideshow> owner);
    void SetFontToTargetLanguage(const LanguagePairData& language);

    void Show(float delay);
    void Hide(bool complete);
    bool IsVisible() const { return cg.Alpha() >= 0.5f; }

    virtual bool IsNextButtonActive() const { return true; }
    virtual void OnShow() {}
    virtual void OnBeforeBack() {}
    /// The place to append the pages that depend on this one.
    virtual void OnBeforeNext() {}
    /// It was left forwards. The last page never is.
    virtual void OnComplete();

    Setting<bool> showNextButton{this, "showNextButton", true};
    Setting<bool> deleteFutureSlidesOnBack{this, "deleteFutureSlidesOnBack", false};

protected:
    void InitializeCommon(Ref<Slideshow> owner);

    Text title{this, "title", Optional};
    Text paragraph{this, "paragraph", Optional};
    Ref<Slideshow> slideshow;

private:
    Setting<SlideData> slideData{this, "slideData", {}};
    Image image{this, "image", Optional};
    CanvasGroup cg{self};
};

}  // namespace Tessal
