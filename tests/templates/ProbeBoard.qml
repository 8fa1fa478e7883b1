import QtQuick
import Tessal

Item {
    id: board
    anchors.fill: parent

    property color tint: "#ff0000"

    Script { type: "ProbeBoard"; property var buttons: [under, listed]; property var steps: [1, 2] }

    DragArea {
        id: pan
        anchors.fill: parent

        World {
            Camera { id: camera; orthographicSize: 4.8 }
            TapArea { id: stone; x: 150; y: -150; width: 100; height: 100 }
        }
    }
    TapArea { id: under; x: 0; y: 0; width: 200; height: 200 }
    Item {
        id: cover
        visible: false
        Blocker { width: 200; height: 200 }
    }
    ScrollView {
        id: list
        y: 1500; width: 400; height: 400

        Column {
            TapArea { id: listed; width: 400; height: 400 }
            Item { width: 400; height: 600 }
        }
    }
    InputArea {
        id: input
        x: 600; width: 400; height: 100
        editor: TextInput { parent: input; anchors.fill: parent }
    }
    Item {
        id: sleeper
        anchors.centerIn: parent
        width: 100; height: 100
        visible: false
        Script { type: "Probe" }
    }
}
