import QtQuick
import Tessal

// Which of `count` pages or steps is showing.
Row {
    id: dots

    property int count: 3
    property int current
    property color color: Theme.teal

    spacing: 16

    Repeater {
        model: dots.count

        Rectangle {
            required property int index
            width: index === dots.current ? 60 : 24
            height: 24
            radius: 12
            color: index === dots.current ? dots.color : Theme.alpha(dots.color, 0.3)
        }
    }
}
