import QtQuick
import Tessal

Badge {
    id: bgImage

    Script { type: "RarityBadge"; property var rarityColors: Theme.itemRarities }
}
