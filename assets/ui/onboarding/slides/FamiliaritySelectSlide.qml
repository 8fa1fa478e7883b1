import QtQuick
import Tessal

ChoiceSlide {
    id: slide

    Script {
        type: "FamiliaritySelectSlide"
        property var slideData: ({slideTag: "familiarity-select"})
        property Item title: slide.title
        property Item paragraph: slide.paragraph
        property Item familiarityParent: slide.list
    }
}
