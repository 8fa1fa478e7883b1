import QtQuick
import Tessal

// One status: its picture on a plate, with its stacks.
TapArea {
    id: showTooltipButton

    width: Theme.tapSize; height: Theme.tapSize

    Script {
        type: "StatusEffectIcon"
        property string healIcon: "icon:heart-plus"
        property string defenseIcon: "icon:checked-shield"
        property string fatigueIcon: "icon:sleepy"
        property string exposeIcon: "icon:broken-shield"
        property string furyIcon: "icon:burning-passion"
        property string valorIcon: "icon:swords-emblem"
        property string thornsIcon: "icon:thorny-vine"
        property string poisonIcon: "icon:poison-bottle"
        property string leechIcon: "icon:heart-drop"
        property string reinforcedIcon: "icon:stone-wall"
        property string boostIcon: "icon:upgrade"
        property string blitzIcon: "icon:lightning-frequency"
        property string damageMultiplierIcon: "icon:mighty-force"
        property string focusIcon: "icon:concentration-orb"
        property string drainedIcon: "icon:tired-eye"
        property string shortTemperIcon: "icon:angry-eyes"
        property string unpredictableIcon: "icon:perspective-dice-six-faces-random"
        property string unstoppableForceIcon: "icon:mailed-fist"
        property string doubleTroubleIcon: "icon:double-shot"
        property Item iconImage: plate.picture
        property Item turnsText: textContainerImage.label
    }

    IconPlate {
        id: plate
        anchors { fill: parent; margins: 6 }
        tone: "wood"
        round: true
        picture.outline: 3
        picture.outlineColor: Theme.ink
    }
    Badge {
        id: textContainerImage
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -6; bottomMargin: -6 }
        height: 62
        tone: "parchment"
    }
}
