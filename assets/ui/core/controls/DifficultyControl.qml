import QtQuick
import Tessal

Item {
    // Each is {lowerBound, upperBound, label, color}.
    property var ranges: []

    implicitWidth: 640
    implicitHeight: 160

    Script { type: "DifficultyControl" }

    IconButton { id: decrementButton; anchors.verticalCenter: parent.verticalCenter; icon: "ui/minus" }
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.tapSize + Theme.gap)

        HeadingText { id: valueText; width: parent.width; size: Theme.titleSize }
        CaptionText { id: labelText; width: parent.width; bold: true }
    }
    IconButton { id: incrementButton; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "ui/plus" }
}
