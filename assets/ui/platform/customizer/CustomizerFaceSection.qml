import QtQuick
import Tessal

Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    Script { type: "CustomizerFaceSection" }

    SelectionScroll { id: colorScroll; title: "Lip color"; numRows: 2 }
    SelectionScroll { id: mouthScroll; title: "Mouth"; numRows: 2 }
}
