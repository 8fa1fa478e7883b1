import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script {
        type: "NotificationsSlide"
        property var slideData: ({slideTag: "notifications"})
        property Item title: heading.title
        property Item paragraph: heading.paragraph
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 72

        IconPlate { anchors.horizontalCenter: parent.horizontalCenter; width: 360; round: true; tone: "gold"; source: "ui/bell" }
        SlideHeading { id: heading }
    }
}
