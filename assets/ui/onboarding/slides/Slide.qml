import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "Slide"; property Item title: heading.title; property Item paragraph: heading.paragraph }

    Column {
        // The picture stays where it is from page to page, unless there is no paragraph.
        y: Math.max(0, (parent.height - (heading.paragraph.text === "" ? 1000 : 1340)) / 2)
        width: parent.width
        spacing: 72

        Panel {
            width: parent.width; height: 780
            look: "framed"

            Picture {
                id: image
                anchors { fill: parent; margins: 33; bottomMargin: 33 + Theme.lip }
                mode: Picture.Cover
                radius: 27
            }
        }
        SlideHeading { id: heading }
    }
}
