import QtQuick
import Tessal

// A setting that is on or off.
ListRow {
    readonly property alias toggle: toggle

    look: "platform"
    trailing: 180

    Switch {
        id: toggle
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        Script { type: "ToggleButton" }
    }
}
