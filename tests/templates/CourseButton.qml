import QtQuick
import Tessal

Button {
    text: "Cards"
    Script { type: "CurriculumMenuButton" }
}
