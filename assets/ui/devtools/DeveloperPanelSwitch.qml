import QtQuick
import Tessal

// A switch of the developer options.
ListRow {
    id: row

    look: "platform"
    height: 140
    trailing: 180

    Script { type: "DeveloperPanelRow"; property var button: toggle }

    Switch { id: toggle; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
}
