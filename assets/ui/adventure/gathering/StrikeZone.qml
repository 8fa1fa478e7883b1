import QtQuick
import Tessal

Item {
    id: zone

    property int bonus: 1

    width: 300; height: parent.height

    Script { type: "StrikeZone" }

    Picture {
        id: image
        anchors.fill: parent
        mode: Picture.Stretch; slice: 30
        color: zone.bonus > 2 ? Theme.purple : zone.bonus > 1 ? Theme.blue : Theme.green
    }
    OutlinedText { id: bonusText; anchors.fill: parent; anchors.margins: Theme.gapSmall; size: Theme.headingSize; fit: true; wrap: false }
}
