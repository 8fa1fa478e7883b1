import QtQuick
import Tessal

Column {
    component Choice: Radio { text: "Choice" }

    Script { type: "ControlsBoard" }

    Choice { id: first; Script { type: "RadioButton"; property string groupId: "a" } }
    Choice { id: second; Script { type: "RadioButton"; property string groupId: "a" } }
    Tile { id: other; height: 120; Script { type: "RadioButton"; property string groupId: "b" } }
    Switch { id: toggle; Script { type: "ToggleButton" } }
    DifficultyControl {
        id: stepper
        ranges: [
            {lowerBound: 5, upperBound: 6, label: "Easy", color: Theme.goodText},
            {lowerBound: 7, upperBound: 7, label: "Hard", color: Theme.badText}
        ]
    }
    Row {
        id: row

        Script { type: "SyncTextSize"; property var targetTexts: [brief, lengthy] }
        Script {
            type: "LayoutGroupDynamicSpacing"
            property bool activeOnly: true
            property var paddingTriggers: [{numChildren: 2, spacing: 20, padding: {left: 7}}, {numChildren: 3, spacing: 30}]
        }

        Label { id: brief; width: 300; height: 80; size: 60; fit: true; text: "Hi" }
        Label { id: lengthy; width: 300; height: 80; size: 60; fit: true; text: "A good deal longer" }
        Item { visible: false }
    }
}
