import QtQuick
import Lettaro

// The chest of a reveal: it drops in, shakes and bursts open.
LootboxPopupItem {
    id: root

    property string picture
    /// Our chest drawings each have an open twin; a picture without one stays as it is.
    readonly property string openPicture: picture.startsWith("chests/") && !picture.endsWith("-open")
                                          ? picture + "-open" : picture

    width: 320
    height: 320

    Rectangle {
        id: shine

        width: parent.width * 1.3
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: "#FFF3C4"
        opacity: 0
    }

    Picture {
        id: chest

        objectName: "chestPicture"
        name: root.picture
        anchors.fill: parent
    }

    Clip {
        name: "TriggerOpen"

        SequentialAnimation {
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: chest; property: "rotation"; to: 7; duration: 60 }
                NumberAnimation { target: chest; property: "rotation"; to: -7; duration: 60 }
            }
            NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 40 }
            ParallelAnimation {
                NumberAnimation { target: chest; property: "scale"; to: 1.2; duration: 140; easing.type: Easing.OutQuad }
                NumberAnimation { target: shine; property: "opacity"; to: 0.45; duration: 140 }
            }
            // It bursts open: the open chest at full strength in a soft light, so that the rewards rising from it
            // read as coming out of it.
            PropertyAction { target: chest; property: "name"; value: root.openPicture }
            ParallelAnimation {
                NumberAnimation { target: chest; property: "scale"; to: 0.9; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: shine; property: "opacity"; to: 0.22; duration: Theme.slow }
            }
        }
    }
}
