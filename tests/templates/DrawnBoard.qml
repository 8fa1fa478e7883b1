import QtQuick
import QtQuick.Layouts
import Tessal

// One of each drawn item, on black.
Rectangle {
    anchors.fill: parent
    color: "black"

    Label { id: free; color: "white" }
    Label { id: boxed; y: 100; width: 300; height: 100; size: 60; fit: true }
    ColumnLayout {
        id: column
        y: 200; width: 300

        Label { id: wrapped; Layout.fillWidth: true; text: "Short" }
    }
    Picture { id: picture; x: 400; y: 400 }
    Skeleton { id: figure; x: 500; y: 1200 }
    PaintSurface { id: surface; y: 1400; width: 400; height: 400; brushColor: "red" }
}
