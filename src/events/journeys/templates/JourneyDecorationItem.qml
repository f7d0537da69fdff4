import QtQuick
import Lettaro

// One ornament of the map, shown only in the themes that give it a picture.
JourneyDecoration {
    id: root

    decoration: picture
    width: 64
    height: 64

    Picture {
        id: picture

        anchors.fill: parent
    }
}
