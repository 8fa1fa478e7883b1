import QtQuick
import Tessal

// The waves of an invasion, from the last at the top down to the first.
Page {
    id: page
    look: "night"
    title: "Invasion"

    Script {
        type: "InvasionMenu"
        property string waveTemplate: "WaveSummary"
        property Item closeButton: page.backButton
    }

    ScrollView {
        id: scrollRect
        anchors { fill: page.body; topMargin: Theme.gap }

        Column {
            id: wavesParent
            width: scrollRect.width
            spacing: Theme.gap
            topPadding: Theme.gap
            bottomPadding: Theme.gapLarge
        }
    }
}
