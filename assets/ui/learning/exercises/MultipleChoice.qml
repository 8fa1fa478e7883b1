import QtQuick
import Tessal

Item {
    id: canvasGroup

    anchors.fill: parent
    opacity: 0

    Script { type: "MultipleChoice" }

    Grid { id: gridContent; anchors.centerIn: parent; columns: 1 }
}
