import QtQuick
import Lettaro

// A round button that shows only a picture, such as the close cross or a back arrow.
Button {
    id: iconButton

    property real pictureScale: 0.55

    implicitWidth: 88
    implicitHeight: 88
    radius: height / 2
    color: Theme.violet
    fontSize: height * pictureScale / 1.2
}
