import QtQuick
import Tessal

// All that a battle may have to explain.
Item {
    // Tried in this order when it starts.
    readonly property var atStart: [battle, adrenaline]
    readonly property alias weaponAbility: weaponAbility
    readonly property alias wounds: wounds

    anchors.fill: parent

    BattleTutorial { id: battle }
    AdrenalineTutorial { id: adrenaline }
    WeaponAbilityTutorial { id: weaponAbility }
    WoundsTutorial { id: wounds }
}
