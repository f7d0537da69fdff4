import QtQuick
import Lettaro

// The back button over the slides, in the corner of their title bar. It is one button wherever it shows: the
// timed events' slides take the event look, which wears the same arrow on the same colour, so that back looks
// the same on every screen.
BackButton {
    id: root

    button: icon
    standardColor: Theme.violet
    eventColor: Theme.violet
    x: Theme.margin
    y: 26
    width: icon.width
    height: icon.height

    IconButton {
        id: icon

        objectName: "back"
        icon: "ui/back"
        sound: "UIClickBackward"
        onClicked: root.BackClicked()

        Area { tag: "areaBackButton" }
    }
}
