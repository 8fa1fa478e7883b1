import QtQuick
import Tessal

// A value of the developer options that can only be read.
ListRow {
    look: "platform"
    height: 140
    interactable: false

    Script { type: "DeveloperPanelRow" }
}
