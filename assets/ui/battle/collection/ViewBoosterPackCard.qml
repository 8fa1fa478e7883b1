import QtQuick
import Tessal

CardCell {
    id: cg

    property bool owned: true

    card.tint: owned ? Theme.white : Theme.grey

    Script { type: "ViewBoosterPackCard"; property Item card: cg.card; property Item cardButton: cg.cardButton }

    Panel {
        anchors { centerIn: cg.strip; verticalCenterOffset: -12 }
        width: 260; height: 76
        look: "dark"
        radius: 38

        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            CaptionText { anchors.verticalCenter: parent.verticalCenter; text: "Owned"; color: Theme.textLight }
            OutlinedText { id: quantityText; size: 44; color: cg.owned ? Theme.gold : Theme.grey }
        }
    }
}
