import QtQuick
import Tessal

Form { pages: ["BlankFormPage", "BlankFormPage"] }
