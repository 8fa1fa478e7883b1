import QtQuick
import Tessal

// Where the battle's tooltips open, above everything else.
Item {
    id: menuParent

    anchors.fill: parent

    Script { type: "CardTooltipManager"; property string effectTooltipTemplate: "EffectTooltip"; property string tooltipTemplate: "BattleTooltip" }
}
