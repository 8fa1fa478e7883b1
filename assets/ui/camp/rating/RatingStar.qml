import QtQuick
import Tessal

// One star of the rating menu. `rating` 0 is one star.
TapArea {
    id: star

    property int rating
    property bool selected
    property bool lit

    width: 150; height: 150

    Script { type: "RadioButton"; property string groupId: "rating"; property string buttonId: "star" + star.rating }
    Script { type: "RatingButton"; property int rating: star.rating }

    Picture {
        anchors.fill: parent
        source: star.lit ? "ui/star" : "ui/star-empty"
        color: star.lit ? Theme.gold : Theme.parchmentShade
        outline: 6
        outlineColor: Theme.ink
    }
}
