import QtQuick
import Lettaro

// One free swap: a numbered pip, lit while the swap is still free.
SwapSlot {
    id: root

    width: 40
    height: 40

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.active ? Theme.onDark : Qt.rgba(1, 1, 1, 0.25)

        Behavior on color {
            ColorAnimation { duration: Theme.ease }
        }

        Label {
            anchors.centerIn: parent
            text: root.number
            color: root.active ? Theme.accent : Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 24
        }
    }
}
