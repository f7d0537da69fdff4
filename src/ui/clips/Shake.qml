import QtQuick
import Lettaro

// A short no: a wobble, for a word that does not count.
SequentialAnimation {
    id: shake

    property Item target
    property real degrees: 5

    NumberAnimation { target: shake.target; property: "rotation"; to: -shake.degrees; duration: 50 }
    NumberAnimation { target: shake.target; property: "rotation"; to: shake.degrees; duration: 80 }
    NumberAnimation { target: shake.target; property: "rotation"; to: -shake.degrees / 2; duration: 70 }
    NumberAnimation { target: shake.target; property: "rotation"; to: 0; duration: 60 }
}
