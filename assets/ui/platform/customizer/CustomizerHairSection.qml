import QtQuick
import Tessal

Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    Script { type: "CustomizerHairSection" }

    SelectionScroll { id: colorScroll; title: "Hair color"; numRows: 2 }
    SelectionScroll { id: hairScroll; title: "Hairstyle"; numRows: 2 }
    SelectionScroll { id: facialHairScroll; title: "Facial hair"; numRows: 2 }
}
