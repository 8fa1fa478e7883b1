import QtQuick
import QtQuick.Layouts
import Tessal

// A line of a list: a plate, a text over a detail, a value and an arrow. What is left empty takes no room.
Tile {
    id: row

    property alias icon: plate.source
    property alias tone: plate.tone
    property alias text: label.text
    property alias detail: detailLabel.text
    property alias value: valueLabel.text
    property bool arrow
    // Room kept free at the right for a control of your own.
    property real trailing
    readonly property alias label: label
    readonly property alias detailLabel: detailLabel
    readonly property alias valueLabel: valueLabel
    readonly property alias plate: plate

    implicitWidth: parent ? parent.width : Theme.contentWidth
    implicitHeight: 160

    RowLayout {
        anchors { fill: parent; leftMargin: plate.visible ? 24 : 40; rightMargin: 32 + row.trailing; bottomMargin: 8 }
        spacing: Theme.gap

        IconPlate { id: plate; visible: source !== ""; implicitWidth: 108; implicitHeight: 108 }
        Column {
            Layout.fillWidth: true

            HeadingText { id: label; width: parent.width; height: 58; size: 42; align: Text.AlignLeft; fit: true }
            CaptionText {
                id: detailLabel
                visible: text !== ""
                width: parent.width
                height: 46
                align: Text.AlignLeft
                fit: true
            }
        }
        Label { id: valueLabel; visible: text !== ""; size: Theme.bodySize; bold: true; color: Theme.textSoft }
        Picture {
            visible: row.arrow || row.selected
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            source: row.selected ? "ui/check" : "ui/next"
            color: row.selected ? Colors.CorrectDark : Theme.textSoft
        }
    }
}
