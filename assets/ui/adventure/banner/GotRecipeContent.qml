import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "GotRecipeContent"; property string titleText: "New Recipe" }

    Rays { id: rays; anchors.centerIn: parent; width: 900 }
    RecipeCard { id: recipeCard; anchors.centerIn: parent }
}
