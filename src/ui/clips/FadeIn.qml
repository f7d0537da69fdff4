import QtQuick
import Lettaro

NumberAnimation {
    property: "opacity"
    from: 0
    to: 1
    duration: Theme.ease
    easing.type: Easing.OutQuad
}
