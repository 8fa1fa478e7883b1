import QtQuick
import Tessal

TapArea {
    id: panel

    property color skyColor: Theme.teal
    property color iconColor: Theme.white
    property bool locked

    width: Theme.contentWidth
    height: body.y + body.height + 14

    Script { type: "QuickDrawContainer" }

    Slab { anchors.fill: parent; z: -1; color: panel.locked ? Theme.parchmentShade : Theme.parchment; radius: Theme.radius; glossy: false }
    Rectangle {
        id: topBarContainer
        x: 14; y: 14; width: parent.width - 28; height: 58
        radius: 20
        color: panel.locked ? Theme.woodDark : Theme.shade(Theme.teal)

        Picture { id: lockIcon; x: 16; y: 8; width: 42; height: 42; source: "ui/lock"; visible: panel.locked }
        Label { id: topBarText; anchors { fill: parent; leftMargin: 70; rightMargin: 70 } size: Theme.captionSize; bold: true; fit: true; color: Theme.white }
        Picture { id: topBarButton; x: parent.width - 58; y: 8; width: 42; height: 42; source: "ui/edit" }
    }
    Item {
        id: body
        y: topBarContainer.visible ? 68 : 20
        width: parent.width
        height: topBarContainer.visible ? 150 : 180

        IconPlate {
            id: plate
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 26; height: width
            color: panel.locked ? Theme.grey : panel.skyColor

            Picture {
                id: cardIcon
                anchors { fill: parent; margins: 18 }
                color: panel.locked ? Qt.alpha(Colors.disabled, 1) : panel.iconColor
                outline: 4
                outlineColor: Theme.deep(plate.color)
            }
            Badge { id: checkIcon; x: -14; y: -14; icon: "ui/check"; tone: "green"; visible: false }
        }
        HeadingText { id: cardTitleText; anchors { left: plate.right; leftMargin: Theme.gap; top: plate.top } size: 46 }
        CaptionText { id: cooldownText; anchors { right: parent.right; rightMargin: 32; verticalCenter: cardTitleText.verticalCenter } bold: true; color: Theme.linkText }
        BodyText {
            id: cardDescriptionText
            anchors { left: cardTitleText.left; right: cooldownText.right; top: cardTitleText.bottom; bottom: plate.bottom }
            size: 36
            fit: true
            align: Text.AlignLeft
        }
    }
}
