import QtQuick
import Tessal

Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    Script { type: "CustomizerBodySection" }

    SelectionScroll { id: skinScroll; title: "Skin tone"; numRows: 3 }
}
