import QtQuick
import Tessal

// The heading of a group of the developer options.
Item {
    width: parent ? parent.width : Theme.contentWidth
    height: 120

    Script { type: "DeveloperPanelRow" }

    HeadingText { id: label; anchors { left: parent.left; right: parent.right; bottom: rule.top; bottomMargin: Theme.gapSmall } align: Text.AlignLeft }
    Rectangle { id: rule; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.gapSmall } height: Theme.line; radius: height / 2; color: Theme.platformEdge }
}
