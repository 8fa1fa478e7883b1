import QtQuick
import Tessal

// Adds a course from the Language page.
Slideshow {
    id: slideshow

    look: "platform"
    closeOnComplete: true
    lastButtonText: "Start"

    Script { type: "NewLanguageSlideshow" }
}
