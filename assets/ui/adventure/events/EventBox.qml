import QtQuick
import Tessal

// Where story events open. It starts closed: clear, and letting taps through.
Item {
    id: cg
    anchors.fill: parent
    opacity: 0

    Script { type: "EventBox" }

    Scrim { color: Theme.alpha(Theme.night, 0.78) }
    Item { id: contentParent; anchors.fill: parent }
    Rectangle { id: goodOverlay; anchors.fill: parent; opacity: 0; color: Theme.alpha(Theme.gold, 0.35) }
    Rectangle { id: badOverlay; anchors.fill: parent; opacity: 0; color: Theme.alpha(Theme.red, 0.4) }
}
