import QtQuick
import Tessal

// A chunky button with a text, an icon or both.
TapArea {
    id: button
    Texts.inside: true

    property string tone: "green"
    property color color: Theme.tones[tone]
    property alias text: label.text
    property alias icon: picture.source
    // Theme.white leaves a coloured picture as it is.
    property color iconColor: label.color
    property real iconSize: Math.min(width, height) * 0.5
    property real size: Theme.buttonSize
    property real radius: Math.min(40, height * 0.3)
    readonly property alias label: label
    readonly property alias picture: picture

    readonly property color faceColor: interactable ? color : Theme.grey
    readonly property bool darkLettering: Theme.isLight(faceColor)

    implicitWidth: 480
    implicitHeight: 140

    Slab {
        anchors.fill: parent
        z: -1
        color: button.faceColor
        lineColor: button.interactable ? Theme.ink : Theme.textSoft
        radius: button.radius
        sunk: button.pressed && button.interactable

        Item {
            id: lettering

            readonly property real lead: picture.visible ? picture.width + (label.text === "" ? 0 : 16) : 0
            readonly property real room: parent.width - 48 - lead

            anchors.centerIn: parent
            width: lead + (label.text === "" ? 0 : label.width)
            height: parent.height - 8
            opacity: button.interactable ? 1 : 0.7

            Picture {
                id: picture
                visible: source !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: button.iconSize
                height: width
                color: button.iconColor
                outline: button.darkLettering ? 0 : 4
                outlineColor: label.outlineColor
            }
            Label {
                id: label
                x: lettering.lead
                width: Math.max(0, picture.visible ? Math.min(implicitWidth + 4, lettering.room) : lettering.room)
                height: parent.height
                size: button.size
                bold: true
                fit: true
                color: button.darkLettering ? Theme.ink : Theme.white
                outline: button.darkLettering ? 0 : 5
                outlineColor: Theme.deep(button.faceColor)
            }
        }
    }
}
