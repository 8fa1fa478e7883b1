import QtQuick
import Tessal

// Two titles over a gauge, a line under it. Give it a width.
Panel {
    id: panel

    property alias tapArea: tapArea
    property color gaugeColor: Theme.teal
    property color subTitleColor: Theme.textSoft

    look: "platform"
    implicitWidth: Theme.contentWidth
    implicitHeight: content.height + 2 * padding

    Script { type: "ProgressBarWidget" }

    TapArea { id: tapArea; anchors.fill: parent; interactable: false }
    Column {
        id: content
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        spacing: Theme.gapSmall

        Item {
            width: parent.width
            height: Math.max(leftTitleText.height, rightTitleText.height)

            HeadingText { id: leftTitleText; anchors.left: parent.left; width: parent.width * 0.62; align: Text.AlignLeft; wrap: false; fit: true; minSize: 40 }
            BodyText { id: rightTitleText; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: parent.width * 0.36; align: Text.AlignRight; wrap: false; fit: true; bold: true; color: Theme.textSoft }
        }
        Gauge {
            id: gauge
            width: parent.width
            height: 60
            look: "platform"
            color: panel.gaugeColor
            fill: 0

            OutlinedText { id: progressText; anchors.centerIn: parent; size: Theme.captionSize; visible: text !== "" }
        }
        BodyText { id: subTitleText; width: parent.width; align: Text.AlignLeft; visible: text !== ""; color: panel.subTitleColor }
    }
}
