import QtQuick
import Tessal

// A number of the developer options, changed by typing.
ListRow {
    id: row

    look: "platform"
    height: 150
    trailing: 340

    Script { type: "DeveloperPanelRow" }

    Input { id: input; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } width: 320; height: 112; align: TextInput.AlignHCenter }
}
