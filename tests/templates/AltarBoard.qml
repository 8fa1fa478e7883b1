import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "AltarLandmark"; property var eventBox: eventBox }

    Button { id: approachButton; anchors.centerIn: parent; text: "Approach" }
    EventBox { id: eventBox }
}
