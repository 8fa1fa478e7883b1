import QtQuick
import Tessal

Panel {
    id: cg

    anchors.fill: parent

    Script { type: "TutorialStep"; property Item titleText: ribbon.label }

    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: 680; height: 132 }
    Picture { x: 20; y: 84; width: 240; height: 240; source: "onboarding/guide" }
    BodyText {
        id: bodyText
        anchors { fill: parent; leftMargin: 276; rightMargin: 48; topMargin: 88; bottomMargin: 150 }
        align: Text.AlignLeft
        fit: true
    }
    CaptionText {
        id: stepsText
        anchors.verticalCenter: nextButton.verticalCenter
        x: 60
        width: 160
        size: Theme.bodySize
        bold: true
    }
    Button {
        id: nextButton
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 36; bottomMargin: 36 }
        width: 320; height: Theme.tapSize
        text: "Next"
    }
}
