import QtQuick
import Tessal

// Who made the game, and whose work it stands on.
Item {
    readonly property alias closeButton: dialog.closeButton

    anchors.fill: parent

    Scrim {}
    Dialog {
        id: dialog
        title: "Credits"
        tone: "gold"
        closable: true
        height: Math.min(1500, parent.height - 2 * Theme.margin)

        ScrollView {
            id: creditsScroll
            anchors { fill: dialog.body; topMargin: Theme.gap }

            Column {
                width: creditsScroll.width
                spacing: Theme.gap
                bottomPadding: Theme.gap

                BodyText { width: parent.width; text: "Tessal Saga is written, drawn and scored by its own small team. With thanks to the people whose work it is built on:" }
                Divider { text: "Pictures" }
                CreditLine { name: "Game Icons"; detail: "by Lorc, Delapouite and the game-icons.net contributors. CC BY 3.0" }
                CreditLine { name: "Hanzi Writer Data"; detail: "stroke order of Chinese characters, from Make Me a Hanzi. Arphic Public License" }
                Divider { text: "Type" }
                CreditLine { name: "Quicksand"; detail: "by Andrew Paglinawan. SIL Open Font License 1.1" }
                CreditLine { name: "Noto Sans CJK"; detail: "by Google and Adobe. SIL Open Font License 1.1" }
                Divider { text: "Libraries" }
                CreditLine { name: "Qt 6"; detail: "The Qt Company. GNU LGPL 3" }
                CreditLine { name: "OpenAL Soft"; detail: "GNU LGPL 2" }
                CreditLine { name: "libsndfile"; detail: "GNU LGPL 2.1" }
                CreditLine { name: "ICU"; detail: "Unicode, Inc. Unicode License v3" }
                CreditLine { name: "SQLite"; detail: "public domain" }
                CreditLine { name: "libsodium"; detail: "ISC License" }
                CreditLine { name: "OpenSSL"; detail: "Apache License 2.0" }
                CreditLine { name: "libcurl"; detail: "curl License" }
                CreditLine { name: "Boost.Beast and Asio"; detail: "Boost Software License 1.0" }
                CreditLine { name: "JSON for Modern C++"; detail: "by Niels Lohmann. MIT License" }
                CreditLine { name: "fmt and spdlog"; detail: "MIT License" }
                CreditLine { name: "CLI11"; detail: "BSD 3-Clause License" }
            }
        }
    }
}
