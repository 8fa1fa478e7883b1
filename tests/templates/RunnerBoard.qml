import QtQuick
import Tessal

// The battle's figures and views, without its turns.
Item {
    anchors.fill: parent

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomHud.top }
        clip: true

        World {
            id: encounterScene
            Scene.tag: "EncounterScene"

            Camera {
                id: mainCamera
                orthographicSize: 6
                y: -250

                Script { type: "FollowCamera"; property var targetTags: ["Player", "Enemy"]; property real left: -14; property real right: 14 }
                Script { type: "AdventureCamera"; property Item bgSprite: background }
            }
            Picture { id: background; x: -1400; y: -1500; width: 2800; height: 1960; mode: Picture.Cover; source: "places/woods/scene" }
            PlayerRunner { id: playerRunner; x: -260 }
        }
    }
    RunnerHud { id: enemyHud; anchors { right: parent.right; top: parent.top; margins: Theme.margin } }
    EnemyIntent { id: enemyIntent; anchors { right: enemyHud.right; top: enemyHud.bottom } }
    Panel {
        id: bottomHud
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 700
        look: "wood"
        Scene.tag: "BottomHud"

        Item { id: cardList; anchors { fill: parent; topMargin: 160; leftMargin: Theme.margin } }
    }
}
