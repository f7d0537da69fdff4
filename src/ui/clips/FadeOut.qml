import QtQuick
import Lettaro

NumberAnimation {
    property: "opacity"
    to: 0
    duration: Theme.ease
    easing.type: Easing.InQuad
}
