import QtQuick
import Tessal

ScrollView {
    id: view
    anchors.fill: parent
    horizontal: true

    Script { type: "BoosterPacksView" }

    Item {
        width: Math.max(view.width, boosterPackContainer.width + 2 * Theme.margin)
        height: view.height

        Row { id: boosterPackContainer; anchors.centerIn: parent; spacing: Theme.gapLarge }
    }
}
