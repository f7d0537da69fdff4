import QtQuick
import Lettaro

// The home carousel: banners are added to its content, and a finger drags them round, also from a banner's own
// button, which a sideways drag leaves for the carousel (and not for the tabs behind it).
ScrollSnapNew {
    id: root

    contentHolder: content
    pointerArea: area
    clip: true

    PointerArea {
        id: area

        anchors.fill: parent
        draggable: true
        takesSidewaysDrags: true

        Item {
            id: content

            anchors.fill: parent
        }
    }
}
