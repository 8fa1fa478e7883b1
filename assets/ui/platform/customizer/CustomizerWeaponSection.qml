import QtQuick
import Tessal

DynamicGrid {
    id: grid

    targetSelectionWidth: 314
    selectionAspectRatio: 1.2

    Script { type: "CustomizerWeaponSection" }
}
