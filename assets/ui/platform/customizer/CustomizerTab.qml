import QtQuick
import Tessal

Tab {
    property string buttonId

    tone: "teal"

    Script { type: "RadioButton"; property string groupId: "customization-category" }
}
