import QtQuick
import Tessal

// The unit being learnt. A tap opens the Language page.
ProgressBarWidget {
    id: widget

    gaugeColor: Theme.blue
    tapArea.interactable: true

    Script { type: "LanguageProgressWidget"; property var languageButton: widget.tapArea }
}
