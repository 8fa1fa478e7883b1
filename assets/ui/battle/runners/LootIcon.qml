import QtQuick
import Tessal

// A piece of loot that springs out of a beaten enemy.
Picture {
    id: lootIcon

    width: 100; height: 100
    outline: 4
    outlineColor: Theme.ink

    Script { type: "LootController" }
}
