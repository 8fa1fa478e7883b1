import QtQuick
import Tessal

// A name in the credits, and what it is owed for.
Column {
    property alias name: nameText.text
    property alias detail: detailText.text

    width: parent.width

    BodyText { id: nameText; width: parent.width; bold: true }
    CaptionText { id: detailText; width: parent.width; color: Theme.textSoft }
}
