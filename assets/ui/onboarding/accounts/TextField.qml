import QtQuick
import Tessal

Column {
    property alias label: label.text
    property alias placeholder: field.placeholder
    property alias icon: field.icon
    property alias password: field.password
    property alias maxLength: field.maxLength

    width: parent.width
    spacing: Theme.gapSmall

    Script { type: "TextField" }

    HeadingText { id: label; visible: text !== ""; x: Theme.gapSmall; size: Theme.bodySize }
    Input { id: field; width: parent.width }
    CaptionText {
        id: errorMessage
        visible: text !== ""
        x: Theme.gapSmall
        width: parent.width - 2 * x
        align: Text.AlignLeft
        bold: true
        color: Theme.badText
    }
}
