import QtQuick
import Tessal

// A choice of the developer options: a tap moves on to the next.
ListRow {
    id: button

    look: "platform"
    height: 140
    arrow: true

    Script { type: "DeveloperPanelRow" }
}
