import QtQuick
import Tessal

Item {
    id: cg

    property bool autoFadeOut: true

    anchors.fill: parent

    Script { type: "SceneOverlay" }

    Scrim { id: overlayObj; color: Theme.night }
}
