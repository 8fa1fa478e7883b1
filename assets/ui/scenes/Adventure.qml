import QtQuick
import Tessal

// A route during a run: its nodes on a trail over the route's place, the hero's health, and the way back to camp.
SceneFrame {
    id: scene

    music: ""
    playMusicOnStart: false
    autoFadeOut: false

    Script { type: "MapController" }

    Item { Script { type: "AdventureAssets" } }

    Item {
        id: mapCg
        anchors.fill: parent

        World {
            id: world
            Camera {
                id: mapCamera
                Script { type: "DayNightCycle" }
            }
            Picture { id: background; x: -1080; y: -1200; width: 2160; height: 2400 }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.55) }
                GradientStop { position: 0.25; color: Theme.alpha(Theme.night, 0.1) }
                GradientStop { position: 0.8; color: Theme.alpha(Theme.night, 0.1) }
                GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.6) }
            }
        }

        ScrollView {
            id: routeScrollRect
            anchors { fill: parent; topMargin: topBar.height }

            Item {
                width: routeScrollRect.width
                height: nodeList.height + 260 + 420

                Column {
                    id: nodeList
                    y: 260
                    width: parent.width
                    spacing: 40
                }
            }
        }
        Blocker { id: scrollBlocker; anchors.fill: parent; visible: false }

        Item {
            id: topBar
            width: parent.width
            height: 300

            Panel {
                anchors { fill: parent; topMargin: -Theme.radius; leftMargin: -Theme.radius; rightMargin: -Theme.radius }
                look: "wood"
            }
            IconButton {
                id: campButton
                anchors { left: parent.left; top: parent.top; margins: Theme.margin }
                icon: "ui/home"
                Scene.tag: "ReturnToCamp"
            }
            IconButton {
                id: difficultyButton
                anchors { right: parent.right; top: parent.top; margins: Theme.margin }
                icon: "ui/gear"
            }
            OutlinedText {
                id: routeName
                anchors { left: campButton.right; right: difficultyButton.left; top: parent.top; margins: Theme.gap; topMargin: Theme.margin }
                height: 120
                size: Theme.titleSize
                fit: true
            }
            Gauge {
                id: progressBar
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: parent.width - 2 * Theme.margin - 2 * Theme.tapSize
                height: 56
                color: Theme.gold
                fill: 0
            }
            Picture {
                anchors { right: progressBar.left; rightMargin: Theme.gapSmall; verticalCenter: progressBar.verticalCenter }
                width: 84; height: 84
                source: "icon:footprint"
                color: Theme.white
                outline: 4
                outlineColor: Theme.ink
            }
            Picture {
                anchors { left: progressBar.right; leftMargin: Theme.gapSmall; verticalCenter: progressBar.verticalCenter }
                width: 84; height: 84
                source: "icon:flying-flag"
                color: Theme.gold
                outline: 4
                outlineColor: Theme.ink
            }
        }

        Panel {
            id: summary
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 720
            height: 150
            look: "wood"

            Script { type: "PlayerSummary" }

            IconPlate {
                id: heart
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 104
                source: "ui/heart"
                tone: "red"
                round: true
            }
            Gauge {
                id: healthBar
                anchors { left: heart.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                height: 72
                color: Theme.red
                Label { id: healthText; anchors.centerIn: parent; color: Theme.white; bold: true; outline: 5; outlineColor: Theme.ink; size: Theme.bodySize }
            }
        }
        Button {
            id: spoofButton
            anchors { right: parent.right; bottom: summary.top; margins: Theme.margin }
            width: 200; height: 120
            tone: "grey"
            text: "Skip"
            visible: false
        }
    }

    Item { id: encounterParent; anchors.fill: parent }
    EventBox { id: eventBox }
    RoutesTutorial { id: routeTutorial }
    Item { id: adventureCanvas; anchors.fill: parent }
    Rectangle { id: transitionOverlay; anchors.fill: parent; color: Theme.black; opacity: 0 }
    Item { id: menuParent; anchors.fill: parent }
    CutsceneManager { id: cutsceneManager }
}
