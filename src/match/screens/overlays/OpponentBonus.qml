import QtQuick
import Lettaro

// The opponent's all-rows bonus: a banner over their side of the card with the points it adds.
OpponentBonusScript {
    id: root

    width: parent ? parent.width : 750
    height: 200

    Slab {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 520
        height: 150
        color: Theme.rose
        opacity: 0
        scale: 0.5

        Column {
            anchors.centerIn: parent

            Label {
                objectName: "OpponentBonusPoints"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.pointsText
                color: Theme.onDark
                font.pixelSize: Theme.title
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.messageText
                color: Theme.onDark
                opacity: 0.85
                font.pixelSize: Theme.textSmall
            }
        }
    }

    Clip {
        name: "Bonus"

        ParallelAnimation {
            NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 180 }
            NumberAnimation { target: banner; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack; easing.overshoot: 2 }
        }
        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: banner; property: "y"; to: 80; duration: 300; easing.type: Easing.InCubic }
        }
        ScriptAction { script: root.KeyFrame("BonusAnimFinished") }
    }
}
