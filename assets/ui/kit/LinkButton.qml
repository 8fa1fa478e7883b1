import QtQuick
import Tessal

// A quiet choice, such as "Not now": underlined words with no block behind them.
TapArea {
    id: link

    property alias text: label.text
    property color color: Theme.linkText
    readonly property alias label: label

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.tapSize
    opacity: !interactable ? 0.45 : pressed ? 0.7 : 1

    Label { id: label; anchors.centerIn: parent; size: Theme.bodySize; bold: true; color: link.color }
    Rectangle {
        anchors { top: label.bottom; left: label.left; right: label.right }
        height: 4
        radius: 2
        color: Theme.alpha(link.color, 0.45)
    }
}
