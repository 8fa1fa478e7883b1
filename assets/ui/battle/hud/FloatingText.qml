import QtQuick
import Tessal

// A number or a word that rises from a combatant. Its kind chooses its colours.
Label {
    id: valueText

    // Damage, Defense, Heal, GoodStatus, BadStatus.
    property int kind: 0

    size: 60
    bold: true
    rich: true
    wrap: false
    outline: 8
    outlineColor: Theme.ink
    // Its picture takes this colour, its letters the gradient.
    color: kind === 0 ? Theme.light(Theme.orange) : kind === 2 ? Theme.pale(Theme.green) : kind === 4 ? Theme.pale(Theme.purple) : Theme.pale(Theme.blue)
    gradient: kind === 0 ? [Theme.light(Theme.orange), Theme.red]
            : kind === 2 ? [Theme.pale(Theme.green), Theme.green]
            : kind === 4 ? [Theme.pale(Theme.purple), Theme.purple]
            : [Theme.pale(Theme.blue), Theme.blue]
    sprites: ["icon:heart-plus", "icon:sword-wound", "icon:shield"]

    Script { type: "FloatingText" }
}
