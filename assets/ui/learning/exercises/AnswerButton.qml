import QtQuick
import Tessal

TapArea {
    id: button

    property int answerId
    property string verdict
    // Tints the face.
    property color color: Theme.white
    property alias text: answerText.text
    property alias bold: answerText.bold
    // Room beside the text, for what a template adds.
    property real leftInset: Theme.gap
    property real rightInset: Theme.gap
    readonly property alias face: face

    implicitWidth: 480
    implicitHeight: 180

    Script { type: "AnswerButton" }

    Slab {
        id: face
        anchors.fill: parent
        color: Qt.rgba(button.color.r * Theme.parchmentLight.r, button.color.g * Theme.parchmentLight.g,
                       button.color.b * Theme.parchmentLight.b, 1)
        lipColor: button.verdict === "" ? Theme.parchmentEdge : Theme.shade(color)
        radius: 40
        glossy: false
        sunk: button.pressed && button.interactable

        Label {
            id: answerText
            anchors { fill: parent; margins: 6; leftMargin: button.leftInset; rightMargin: button.rightInset }
            size: button.height > 190 ? 72 : 60
            fit: true
            color: Theme.ink
        }
    }
    VerdictMark { id: verdictMark; x: parent.width - width + 8; y: -14; z: 1; verdict: button.verdict }
}
