import QtQuick
import Tessal

// One page of what is new.
Column {
    property alias icon: plate.source
    property alias tone: plate.tone
    property alias title: heading.text
    property alias text: body.text

    anchors.verticalCenter: parent.verticalCenter
    width: parent.width
    spacing: Theme.gapLarge

    IconPlate { id: plate; anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 360; round: true }
    HeadingText { id: heading; width: parent.width; size: Theme.titleSize }
    BodyText { id: body; width: parent.width; size: 44 }
}
