import QtQuick
import Tessal

// A battle: the fight above, the hand and its panels below. Everything that moves is placed by code.
Item {
    id: battle

    anchors.fill: parent
    Scene.tag: "MenuCanvas"

    Script {
        type: "BattleEncounter"
        property string enemyTemplate: "EnemyRunner"
        property var battleManager: battle
        // The tutorial battle's meter comes with its tutorial, after the battle's own.
        property var battleTutorial: battleTutorials.first
        property var adrenalineTutorial: battleTutorials.adrenaline
    }
    Script {
        type: "BattleManager"
        property string sfxEnemyDownCheer: "sfx/cheer"
        property string sfxTurnChange: "sfx/turn-change"
        property string adrenalineSystemTemplate: "AdrenalineSystem"
        property string goldData: "gold"
        property var tutorials: battleTutorials.atStart
        property var weaponAbilityTutorial: battleTutorials.weaponAbility
        property var cardSelectPhase: battle
        property var questionAnswerPhase: battle
        property var enemyTurnPhase: battle
    }
    Script {
        type: "CardSelectPhase"
        property string sfxEndTurn: "sfx/end-turn"
        property string cardHandTemplate: "CardHand"
        property string cardTemplate: "BattleCard"
        // A card makes these as it first needs them: most are never lifted, and fewer are asked a question.
        property string cardChoiceTemplate: "HandCardChoice"
        property string cardQuestionTemplate: "HandCardQuestion"
        property string discardCardsViewTemplate: "DiscardCardsView"
        property var battleManager: battle
        property var energyController: energyCg
        property var woundTutorial: battleTutorials.wounds
    }
    Script {
        type: "QuestionAnswerPhase"
        property var questionManager: questionParentObj
    }
    Script {
        type: "EnemyTurnPhase"
        property string sfxCharging: "sfx/charging"
        property string enemyCardTemplate: "EnemyCard"
        property var enemyCardParent: enemyCardParent
    }

    // ---- The fight

    // The world is drawn at the scale of the interface, its ground a little above the hand. On a taller screen the view
    // reaches lower, then comes closer, so that it never passes the top of the background picture.
    Item {
        id: fightArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomHud.top; bottomMargin: -60 }
        clip: true

        readonly property real viewHeight: Math.min(height, 1590)
        readonly property real viewBottom: Math.max(190, viewHeight - 1200)

        World {
            id: encounterScene
            Scene.tag: "EncounterScene"

            // Keeps the middle of the fight in view, within the background, until the first enemy falls.
            Camera {
                id: mainCamera
                orthographicSize: fightArea.viewHeight / 200
                y: fightArea.viewBottom - fightArea.viewHeight / 2

                Script {
                    type: "FollowCamera"
                    property var targetTags: ["Player", "Enemy"]
                    property real smoothing: 3
                    property real left: -10.8
                    property real right: 10.8
                }
                Script { type: "AdventureCamera"; property var bgSprite: bgTopSprite }
            }

            Picture { id: bgTopSprite; x: -1080; y: -1200; width: 2160; height: 2400; source: "places/woods/scene" }
            Item { id: shaderPrewarmer; x: 5000; y: 5000; opacity: 0 }

            PlayerRunner { id: playerRunner; x: -700; y: 40; playerHud: heroHud }
            Item { id: enemyContainer; y: 40 }
        }
    }

    // The hero's name, health and statuses, in the top corner of its side: the numbers that rise from the hero's head
    // pass below it, and never over its name and health.
    RunnerHud {
        id: heroHud
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
    }

    // The enemy's name, health and statuses, and what it will do next.
    RunnerHud {
        id: enemyHud
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: 200 }
    }
    EnemyIntent {
        id: enemyIntent
        anchors { right: enemyHud.right; top: enemyHud.bottom; topMargin: Theme.gap }
    }

    Button {
        id: runButton
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: 260; height: Theme.tapSize
        tone: "parchment"
        icon: "ui/flag"
        iconSize: 56
        text: "Quit"
        size: Theme.bodySize
    }

    BattleOverlay {}

    // ---- The player's side

    Panel {
        id: bottomHud
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // Wider screens get larger cards: five of them, overlapped, still fit across.
        height: Math.min(860, 700 + 0.45 * (width - 1080))
        look: "wood"
        radius: 0

        // The tray that the hand lies in; each turn brings a new hand.
        Panel {
            anchors { fill: uiContainer; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: Theme.gap }
            look: "well"
            color: Theme.alpha(Theme.ink, 0.28)
            radius: Theme.radiusLarge
        }
        Item {
            id: combatRow
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
            height: 150

            Item {
                id: combatSystemCg
                anchors.fill: parent
                opacity: 0

                Panel {
                    id: energyCg
                    anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    width: 140; height: 140
                    look: "dark"
                    radius: width / 2
                    Scene.tag: "Energy"

                    property bool empty: false
                    Script { type: "EnergyController" }

                    Picture {
                        anchors.centerIn: parent
                        width: 110; height: 110
                        source: "icon:power-lightning"
                        color: Theme.alpha(energyCg.empty ? Theme.grey : Theme.gold, 0.45)
                    }
                    Label {
                        id: energyText
                        anchors.centerIn: parent
                        text: "3"
                        size: Theme.titleSize
                        bold: true
                        color: energyCg.empty ? Colors.IncorrectDarkest : Colors.bgNeutralLight
                        outline: 6
                        outlineColor: energyCg.empty ? Colors.IncorrectPale : Theme.ink
                    }
                }

                // Only the adrenaline meter: the tutorial battle hides it until its tutorial, and keeps the energy and End Turn.
                // It ends short of the quick-draw button where there is one; the meter shrinks to fit.
                Item {
                    id: combatSystemContainerContainerCg
                    anchors { left: energyCg.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: Math.min(420, (weaponAbilityButton.visible ? weaponAbilityButton.x : endTurnCg.x) - x - Theme.gap)
                    height: 110

                    Item { id: combatSystemContainer; anchors.fill: parent }
                }

                // With the energy and the meter, it fades while a card is lifted and in the enemy's turn.
                WeaponAbilityButton {
                    id: weaponAbilityButton
                    x: endTurnCg.x - width - Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                }
            }


            Item {
                id: endTurnCg
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                width: 300; height: 130
                opacity: 0

                Button {
                    id: endTurnButton
                    anchors.fill: parent
                    text: "End Turn"
                    tone: "orange"
                }
            }
        }

        // Cards take their size from this, so that the whole card fits under the energy row.
        Item {
            id: uiContainer
            anchors { left: parent.left; right: parent.right; top: combatRow.bottom; bottom: parent.bottom }
            Scene.tag: "BottomHud"
        }

        // The question that a chosen card asks. Code puts it above the cards (last) or below them (third: over the tray,
        // under the energy row), where the verdict on an answer stays in sight until the card is gone.
        QuestionArea {
            id: questionParentObj
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            height: 560
        }
    }


    // Whose turn it is, on a banner across the top of the wooden panel. It covers the energy row, which fades in or out
    // while it shows, and its cloth (the upper part of a ribbon) is centred on that row; the hand and the enemy's move
    // lie below it.
    Ribbon {
        id: phaseBanner
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: bottomHud.top; verticalCenterOffset: Theme.gap + 75 + 0.08 * height }
        width: parent.width - 2 * Theme.gapSmall; height: 168
        tone: "gold"
        opacity: 0
    }

    // Hand cards made ahead, so that a hand is dealt in one frame.
    Item { id: cardStock; visible: false }

    Item { id: enemyCardParent; anchors.fill: parent }
    Item { id: uiContentContainer; anchors.fill: parent }

    BattleTutorials { id: battleTutorials }

    Item { id: menuContainer; anchors.fill: parent }
    Item { id: overlayCanvas; anchors.fill: parent }

    // Hides the set-up, and fades away once the battle is ready.
    Backdrop {
        id: overlayCg
        look: "night"
        color: Theme.black
        // What it hides is drawn under it, so that its pictures are ready when it fades.
        Scene.covers: false
    }
}
