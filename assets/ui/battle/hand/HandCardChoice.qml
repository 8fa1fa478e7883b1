import QtQuick
import Tessal

// Under a lifted hand card: play it, or put it back. The card makes it when it is first lifted.
Item {
    anchors.fill: parent

    Script {
        type: "HandCardChoice"
        property var buttons: [confirmCg, cancelCg]
    }

    Item {
        id: confirmCg
        anchors { top: parent.bottom; topMargin: Theme.gap; left: parent.horizontalCenter; leftMargin: Theme.gapSmall / 2 }
        width: 150; height: 96
        opacity: 0

        Button { id: confirmButton; anchors.fill: parent; icon: "ui/check"; tone: "green"; iconSize: 56 }
    }
    Item {
        id: cancelCg
        anchors { top: parent.bottom; topMargin: Theme.gap; right: parent.horizontalCenter; rightMargin: Theme.gapSmall / 2 }
        width: 150; height: 96
        opacity: 0

        Button { id: cancelButton; anchors.fill: parent; icon: "ui/close"; tone: "red"; iconSize: 52 }
    }
}
