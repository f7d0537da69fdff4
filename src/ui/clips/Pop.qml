import QtQuick
import Lettaro

// A quick swell and settle, for something that has just changed.
SequentialAnimation {
    id: pop

    property Item target
    property real amount: 1.18

    NumberAnimation { target: pop.target; property: "scale"; to: pop.amount; duration: 110; easing.type: Easing.OutQuad }
    NumberAnimation { target: pop.target; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
}
