import QtQuick
import Lettaro

// The home carousel: banners are added to its content, and a finger drags them round. A drag that sets off sideways
// on a banner drags the carousel, and leaves the tabs around it alone; a tap still reaches the banner.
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
