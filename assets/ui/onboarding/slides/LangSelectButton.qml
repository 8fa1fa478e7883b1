import QtQuick
import Tessal

ChoiceTile {
    Script { type: "LangSelectButton" }

    Picture { id: flag; x: 36; y: 6; width: 200; height: 200 }
    HeadingText {
        id: title
        anchors { fill: parent; leftMargin: 276; rightMargin: 140; bottomMargin: 8 }
        size: 60
        align: Text.AlignLeft
        fit: true
    }
}
