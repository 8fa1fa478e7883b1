import QtQuick
import Tessal

// Dims what lies behind a dialog, and keeps taps from it.
Blocker {
    property alias color: veil.color

    anchors.fill: parent

    Rectangle { id: veil; anchors.fill: parent; z: -1; color: Theme.scrim }
}
