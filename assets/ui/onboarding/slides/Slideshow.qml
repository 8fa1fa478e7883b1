import QtQuick
import Tessal

Backdrop {
    id: mainCg

    // The pages that it starts with: [{slideTag: "…", imageSprite: "…"}].
    property var slideDataList: []
    property bool closeOnComplete: true
    property string lastButtonText: "Next"

    look: "parchment"

    Script { type: "Slideshow" }

    Item {
        id: slidesParent
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: buttonsCg.top; margins: Theme.gapLarge }
        width: Theme.contentWidth
    }
    Row {
        id: buttonsCg
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        spacing: Theme.gap

        Button { id: backButton; width: 300; height: 150; tone: "parchment"; text: "Back" }
        Button { id: nextButton; width: Theme.contentWidth - x; height: 150; size: Theme.headingSize; text: "Next" }
    }
}
