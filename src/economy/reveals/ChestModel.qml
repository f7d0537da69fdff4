import QtQuick
import Lettaro

// The chest of a reveal: it drops in, shakes and bursts open.
LootboxPopupItem {
    id: root

    property string picture

    width: 320
    height: 320

    Rectangle {
        id: shine

        width: parent.width * 1.3
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: Theme.gold
        opacity: 0
    }

    Picture {
        id: chest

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
            ParallelAnimation {
                NumberAnimation { target: chest; property: "scale"; to: 0.8; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: chest; property: "opacity"; to: 0.35; duration: Theme.slow }
                NumberAnimation { target: shine; property: "opacity"; to: 0.18; duration: Theme.slow }
            }
        }
    }
}
