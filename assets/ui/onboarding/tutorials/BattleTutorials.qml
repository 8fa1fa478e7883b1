import QtQuick
import Tessal

// All that a battle may have to explain.
Item {
    // Tried in this order when it starts.
    readonly property var atStart: [battle, timberking, crawdaddy, odys, adrenaline]
    readonly property alias first: battle
    readonly property alias adrenaline: adrenaline
    readonly property alias weaponAbility: weaponAbility
    readonly property alias wounds: wounds

    anchors.fill: parent

    BattleTutorial { id: battle }
    // Whichever of the first strong enemies the player meets first.
    ChampionTutorial { id: timberking; showOnEnemy: "timberking" }
    ChampionTutorial { id: crawdaddy; showOnEnemy: "crawdaddy" }
    ChampionTutorial { id: odys; showOnEnemy: "odys" }
    AdrenalineTutorial { id: adrenaline }
    WeaponAbilityTutorial { id: weaponAbility }
    WoundsTutorial { id: wounds }
}
