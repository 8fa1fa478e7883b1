import QtQuick
import Tessal

ChoiceSlide {
    id: slide

    Script {
        type: "QuestionSampleSlide"
        property var slideData: ({slideTag: "question-sample"})
        property Item title: slide.title
        property Item paragraph: slide.paragraph
        property Item wordListParent: slide.list
    }

    Spinner { id: loadingObj; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.7 }
}
