import QtQuick
import Lettaro

// The home carousel: banners are added to its content, and a finger drags them round.
ScrollSnapNew {
    id: root

    contentHolder: content
    pointerArea: area
    clip: true

    PointerArea {
        id: area

        anchors.fill: parent
        draggable: true
    }

    Item {
        id: content

        anchors.fill: parent
    }
}
