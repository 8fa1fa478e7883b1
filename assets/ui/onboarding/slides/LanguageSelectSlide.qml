import QtQuick
import Tessal

ChoiceSlide {
    id: slide

    Script {
        type: "LanguageSelectSlide"
        property var slideData: ({slideTag: "language-select"})
        property bool deleteFutureSlidesOnBack: true
        property Item title: slide.title
        property Item paragraph: slide.paragraph
        property Item languageButtonParent: slide.list
    }
}
