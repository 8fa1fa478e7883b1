import QtQuick
import Tessal

// One reward of a quest: a picture on a plate and its amount.
Column {
    spacing: Theme.gapSmall
    width: 180

    Script { type: "QuestReward"; property string expIcon: "ui/star" }

    IconPlate { id: icon; anchors.horizontalCenter: parent.horizontalCenter; tone: "gold"; iconColor: Theme.white }
    Label { id: label; width: parent.width; size: Theme.bodySize; bold: true; color: Theme.text; fit: true }
}
