import QtQuick
import Tessal

Ribbon {
    id: ribbon
    anchors.horizontalCenter: parent.horizontalCenter
    y: 70; width: 800
    scale: 1.22

    Script { type: "BannerTitle"; property Item titleText: ribbon.label }
}
