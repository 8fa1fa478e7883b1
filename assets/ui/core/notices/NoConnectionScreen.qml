import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "NoConnectionScreen" }

    Backdrop { look: "night" }
    Notice {
        id: notice
        extras: IconPlate { source: "ui/alert"; tone: "orange"; round: true }
    }
}
