import QtQuick
import Lettaro

// A rounded block on a darker lip. `sunk` lowers the face onto the lip, as a press does.
Item {
    id: slab

    property color color: Theme.go
    property color lipColor: Theme.lipOf(color)
    property real radius: Theme.radius
    property real lip: Theme.lip
    property bool sunk: false
    property alias border: face.border
    default property alias content: face.data

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: slab.lip
        radius: slab.radius
        color: slab.lipColor
    }

    Rectangle {
        id: face

        width: parent.width
        height: parent.height - slab.lip
        y: slab.sunk ? slab.lip * 0.6 : 0
        radius: slab.radius
        color: slab.color

        Behavior on y {
            NumberAnimation { duration: Theme.press }
        }
    }
}
