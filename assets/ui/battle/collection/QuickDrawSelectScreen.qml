import QtQuick
import Tessal

Page {
    id: page
    title: "Quick Draw"
    look: "forest"

    Script { type: "QuickDrawSelectScreen" }

    ScrollView {
        anchors.fill: page.body

        Column { id: quickDrawList; topPadding: Theme.gapLarge; bottomPadding: Theme.gapLarge; spacing: 36 }
    }
}
