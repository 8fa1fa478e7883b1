import QtQuick
import Tessal

// Where the exercises appear. They adapt to its size, and want about this much.
Item {
    id: questionParentObj

    property bool inBattle: true

    implicitWidth: Theme.contentWidth
    implicitHeight: 720

    Script {
        type: "QuestionManager"
        property string sfxCorrect: "sfx/correct"
        property string sfxIncorrect: "sfx/incorrect"
        property string twoMultipleChoice: "TwoMultipleChoice"
        property string fourMultipleChoice: "FourMultipleChoice"
        property string trueOrFalse: "TrueOrFalse"
        property string wordBuilder: "WordBuilder"
        property string drawCharacter: "DrawCharacter"
    }
}
