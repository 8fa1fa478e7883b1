import QtQuick
import Tessal

// An enemy of a wave: its picture once the wave is open to the player, a question mark before.
IconPlate {
    id: enemyIcon

    property bool unlocked

    width: 110; height: 110
    round: true
    tone: unlocked ? "purple" : "grey"

    Script { type: "WaveEnemyIcon"; property Item enemyIcon: enemyIcon }

    Label { visible: !enemyIcon.unlocked; anchors.centerIn: parent; text: "?"; size: Theme.headingSize; bold: true; color: enemyIcon.iconColor }
}
