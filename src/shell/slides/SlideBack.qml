import QtQuick
import Lettaro

// The back button over the slides, in the corner of their title bar.
BackButton {
    id: root

    button: icon
    standardColor: Theme.violet
    eventColor: Theme.accent
    eventSprite: "ui/back-event"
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
