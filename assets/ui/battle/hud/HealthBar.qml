import QtQuick
import Tessal

// A combatant's health, as a bar with its numbers on it.
Gauge {
    id: gauge

    Script { type: "HealthBar" }

    width: 420; height: 64
    fill: 1
    trail: 1
    color: Theme.red
    label.size: Theme.captionSize
}
