import QtQuick
import Tessal

// The camp: a yard wider than the screen, panned by a drag, with its people, its props and the way out.
Item {
    id: hub
    anchors.fill: parent

    Script {
        type: "HubController"
        property string hubData: "camp"
        property string bgm: "music/camp"
        property var cameraData: ({startingPosition: [0, -1.6], bottomLeftBoundary: [-14.4, -12], topRightBoundary: [14.4, 12]})
    }
    Script {
        type: "CampController"
        property string firstQuest: "quest-getting-an-edge"
        property string sfxMenuOpen: "sfx/open"
        property var animals: [biscuit, admiral, petunia, dash, pudding]
    }
    Script { type: "MenuOpener" }

    DragArea {
        id: cameraPan
        anchors.fill: parent
        inertia: true

        Item { id: hubCamera; Script { type: "HubCamera" } }

        World {
            WideLens { id: camera; view: cameraPan }

            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/sky" }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/far" }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/ground" }

            // Stand points are in the camp picture's units, from its top left.
            Item {
                id: props
                x: -1440; y: -1200

                Picture { x: 1440 - 260; y: 960 + 70 - 610; width: 520; height: 610; source: "camp/props/trailhead" }
                Picture { id: questBoard; x: 1830 - 200; y: 1170 + 70 - 490; width: 400; height: 490; source: "camp/props/quest-board" }
                // The den stands behind the sapling's spot, which takes the taps where they meet.
                Picture { x: 400 - 180; y: 1640 + 70 - 320; width: 360; height: 320; source: "camp/props/scavenger-den" }
                // The collections put what the player chose in these.
                Item {
                    id: collectionsAnchor
                    Item { id: tentSpot; x: 700; y: 1190; PropSpot { collection: "tents"; x: -400; y: 70 - 510; width: 800; height: 510 } }
                    Item { id: campfireSpot; x: 1440; y: 1450; PropSpot { collection: "campfires"; x: -300; y: 70 - 510; width: 600; height: 510 } }
                    Item { id: bannerSpot; x: 2070; y: 1290; PropSpot { collection: "banners"; x: -110; y: 70 - 560; width: 220; height: 560 } }
                    Item { id: lanternSpot; x: 2480; y: 1960; PropSpot { collection: "lanterns"; x: -130; y: 70 - 290; width: 260; height: 290 } }
                    Item { id: teapotSpot; x: 930; y: 1500; PropSpot { collection: "teapots"; x: -140; y: 70 - 280; width: 280; height: 280 } }
                    Item { id: saplingSpot; x: 650; y: 1750; PropSpot { collection: "saplings"; x: -180; y: 70 - 440; width: 360; height: 440 } }
                }
                Item {
                    id: animalsAnchor
                    x: 2150; y: 1450; width: 650; height: 350
                    AnimalSpot { id: paddockSpot; collection: "paddock-animals"; x: 250 - width / 2; y: 280 - height + 20 }
                    AnimalSpot { id: pondSpot; collection: "pond-friends"; x: 330 - width / 2; y: 500 - height + 20; figureScale: 0.8 }
                }
                // Marlow's animals, each once it is home. Each stands in front of the props behind it and keeps the taps
                // on it from them: the blockers are the figures' bounds.
                Item {
                    id: rescuedAnimals
                    Skeleton {
                        id: biscuit; x: 760; y: 1330; scale: 1.25
                        Script { type: "CollectableSkeleton"; property string data: "biscuit" }
                        Blocker { x: -116; y: -216; width: 262; height: 246 }
                    }
                    Skeleton {
                        id: admiral; x: 480; y: 1430
                        Script { type: "CollectableSkeleton"; property string data: "admiral" }
                        Blocker { x: -122; y: -168; width: 248; height: 180 }
                    }
                    Skeleton {
                        id: petunia; x: 2640; y: 1700; scale: 0.9
                        Script { type: "CollectableSkeleton"; property string data: "petunia" }
                        Blocker { x: -133; y: -201; width: 280; height: 214 }
                    }
                    Skeleton {
                        id: dash; x: 170; y: 1720; scale: 0.8
                        Script { type: "CollectableSkeleton"; property string data: "dash" }
                        Blocker { x: -154; y: -281; width: 407; height: 301 }
                    }
                    Skeleton {
                        id: pudding; x: 2720; y: 1980; scale: 0.9
                        Script { type: "CollectableSkeleton"; property string data: "pudding" }
                        Blocker { x: -93; y: -146; width: 239; height: 164 }
                    }
                }
                Item {
                    id: scavengerAnchor
                    x: 400; y: 1640
                    Raccoon { id: raccoon; x: 220; y: -20; menuParent: menuParentObj }
                }

                // Figures are drawn back to front: this spot lies behind the fire and everyone at it, and stands clear above
                // the player's name.
                HubAvatarSpot { x: 1580; y: 1030; targetScale: -1; idleAnimation: "hub-lookout" }

                // Marlow follows the search once the lab is found, and comes home when the war is over.
                HubSpeaker { id: marlow; x: 1180; y: 1440; speakerData: "marlow"; source: "camp/figures/marlow" }
                HubSpeaker { id: marlowHome; x: 1180; y: 1440; speakerData: "marlow"; source: "camp/figures/marlow" }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-art-of-deduction"
                    property bool onlyAfterTurnedIn: true
                    property var hideOnCompletion: [marlow]
                }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-the-last-stand"
                    property bool onlyAfterTurnedIn: true
                    property var showOnCompletion: [marlowHome]
                }
                HubSpeaker {
                    id: quill
                    x: 2230; y: 1560
                    speakerData: "quill"; source: "camp/figures/quill"
                    figureWidth: 300; figureHeight: 440
                }
                HubAvatarSpot { x: 1690; y: 1560; isPlayerAvatar: true; idleAnimation: "hub-stand" }
                HubAvatarSpot { x: 2060; y: 1620; targetScale: -1; idleAnimation: "hub-wave" }
                HubAvatarSpot { x: 840; y: 1600; idleAnimation: "hub-stand" }

                Picture { id: craftingBench; x: 1120 - 230; y: 2060 + 70 - 500; width: 460; height: 500; source: "camp/props/crafting-bench" }
                // It stands in front of the players at the fire, and keeps the taps on it from them.
                Picture {
                    id: cardTable
                    x: 1760 - 230; y: 2060 + 70 - 560; width: 460; height: 560; source: "camp/props/card-table"
                    Blocker { anchors.fill: parent }
                }
            }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/near" }
        }
    }

    Column {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin; topMargin: 120 }
        spacing: Theme.gap

        IconButton { id: questLogButton; icon: "ui/flag"; Scene.tag: "QuestLogButton" }
        // The frontier and the invasions add their entries here.
        Column { id: entriesAnchor; spacing: Theme.gap }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        spacing: Theme.gap

        Button { id: craftingButton; width: 250; text: "Craft"; icon: "ui/gear"; tone: "wood"; Scene.tag: "CraftingButton" }
        Button { id: adventureButton; width: 380; text: "Adventure"; icon: "ui/arrow"; tone: "green"; Scene.tag: "AdventureButton" }
        Button { id: cardsButton; width: 250; text: "Cards"; icon: "ui/star"; tone: "blue"; Scene.tag: "CardsButton" }
    }
    PlatformOpener { anchors { right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 120 } }
    TutorialArrow { id: adventureTutorialArrow; pointsAt: "AdventureButton"; direction: "Down" }
    TutorialArrow { id: craftingTutorialArrow; pointsAt: "CraftingButton"; direction: "Down" }
    CardsTutorial { id: cardsTutorial }

    ChatArrows {}
    Item { id: conversationParent; anchors.fill: parent; z: 10 }
    Item { id: menuParent; anchors.fill: parent; z: 11 }
    Item { id: menuParentObj; anchors.fill: parent; z: 12 }
}
