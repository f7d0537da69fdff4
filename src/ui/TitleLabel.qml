import QtQuick
import Lettaro

Label {
    color: Theme.onDark
    font.pixelSize: Theme.title
    horizontalAlignment: Text.AlignHCenter
}
