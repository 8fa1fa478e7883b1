import QtQuick
import Tessal

Notice {
    id: notice
    confirmText: "Continue"
    extras: [
        Spinner { id: loadingImage },
        IconPlate { id: successImage; visible: false; width: 120; height: 120; source: "ui/check"; tone: "green"; round: true }
    ]

    Script { type: "CurriculumLoadingNotice" }
}
