import QtQuick
import Tessal

// A centred panel under a ribbon, as tall as its `content`.
Panel {
    id: dialog

    property alias title: ribbon.text
    property alias tone: ribbon.tone
    property bool closable
    property Item content
    readonly property alias label: ribbon.label
    readonly property alias closeButton: closeButton
    readonly property alias body: body

    anchors.centerIn: parent
    look: "framed"
    implicitWidth: 940
    implicitHeight: content ? body.y + content.height + padding + 8 : 900

    Item {
        id: body
        x: dialog.padding
        y: ribbon.visible ? 124 : dialog.padding
        width: dialog.width - 2 * x
        height: dialog.height - y - dialog.padding - 8
        children: dialog.content ? [dialog.content] : []
    }
    Binding { target: dialog.content; property: "width"; value: body.width }
    Ribbon {
        id: ribbon
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -52
        width: dialog.width - (dialog.closable ? 220 : 140)
    }
    IconButton {
        id: closeButton
        visible: dialog.closable
        x: dialog.width - 88
        y: -32
        z: 1
        icon: "ui/close"
        tone: "red"
    }
}
