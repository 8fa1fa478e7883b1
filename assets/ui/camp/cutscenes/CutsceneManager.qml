import QtQuick
import Tessal

// A scene's cutscene player. Put it above all that a cutscene should cover.
Item {
    anchors.fill: parent

    Script { type: "CutsceneManager" }
}
