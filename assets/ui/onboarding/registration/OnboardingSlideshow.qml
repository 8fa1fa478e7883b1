import QtQuick
import Tessal

Slideshow {
    id: slideshow

    closeOnComplete: false
    slideDataList: [
        {slideTag: "onboarding:0", imageSprite: "onboarding/welcome"},
        {slideTag: "onboarding:1", imageSprite: "onboarding/everyone"},
        {slideTag: "onboarding:2", imageSprite: "onboarding/audio"}
    ]

    Script { type: "OnboardingSlideshow" }
}
