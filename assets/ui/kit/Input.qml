import QtQuick
import Tessal

// A line of text or a password.
InputArea {
    id: input
    Texts.inside: true

    property alias placeholder: hint.text
    property alias icon: picture.source
    property alias maxLength: line.maximumLength
    property alias align: line.horizontalAlignment
    property string family: Theme.family
    property bool password
    property bool invalid
    // Lets a long text run on over several lines. Give it the height for them.
    property bool wrap

    editor: line
    implicitWidth: 760
    implicitHeight: 128

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: line.readOnly || !line.enabled ? Theme.platformShade : Theme.white
        border.width: line.activeFocus || input.invalid ? Theme.line : 4
        border.color: input.invalid ? Theme.red : line.activeFocus ? Theme.teal : Theme.parchmentEdge
    }
    Picture { id: picture; visible: source !== ""; x: 32; y: 36; width: 56; height: 56; color: Theme.textSoft }
    Label {
        id: hint
        visible: line.text === "" && line.preeditText === ""
        anchors.fill: line
        size: 42
        wrap: input.wrap
        align: line.horizontalAlignment
        verticalAlign: line.verticalAlignment
        color: Theme.textSoft
    }
    TextInput {
        id: line
        anchors { fill: parent; margins: input.wrap ? 36 : 8; leftMargin: picture.visible ? 108 : 36; rightMargin: 36 }
        clip: true
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: input.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: input.wrap ? TextInput.Wrap : TextInput.NoWrap
        echoMode: input.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        font { family: input.family; pixelSize: 42; bold: true }
        color: Theme.text
        selectionColor: Theme.pale(Theme.teal)
        selectedTextColor: Theme.ink
        cursorDelegate: Rectangle { visible: line.cursorVisible; width: 4; color: Theme.teal }
    }
}
