import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "FormContent"; property bool nextEnabled: true }
}
