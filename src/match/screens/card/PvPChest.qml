import QtQuick
import Lettaro

// The daily multiplayer chest beside the score card: the chest of the tier being filled, its fill and an info
// button that explains it.
PvPChestMeter {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    pvpChest: chest
    icon: chestIcon
    infoButton: info
    width: 170 * k
    height: 38 * k

    Item {
        id: chest

        objectName: "PvPChestBody"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.chip
        }

        Picture {
            id: chestIcon

            objectName: "PvPChestIcon"
            x: 8 * k
            width: 36 * k
            height: 36 * k
            anchors.verticalCenter: parent.verticalCenter
            name: "chests/gold"
        }

        Rectangle {
            id: track

            x: 56 * k
            width: parent.width - 72 * root.k
            height: 14 * k
            radius: 7 * k
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.hush

            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, root.fill))
                height: parent.height
                radius: 7 * k
                color: root.tint === Qt.color("white") ? Theme.gold : root.tint
            }
        }

        Clip {
            name: "pvpChest_spawn"

            ScriptAction { script: chest.scale = 0.2 }
            NumberAnimation { target: chest; property: "scale"; to: 1; duration: 360; easing.type: Easing.OutBack }
        }

        Clip {
            name: "pvpChest_pointsAwarded"

            Pop { target: chestIcon; amount: 1.25 }
        }

        Clip {
            name: "pvpChest_full"

            SequentialAnimation {
                loops: 3

                NumberAnimation { target: chestIcon; property: "rotation"; to: -12; duration: 80 }
                NumberAnimation { target: chestIcon; property: "rotation"; to: 12; duration: 120 }
                NumberAnimation { target: chestIcon; property: "rotation"; to: 0; duration: 80 }
            }
            Pop { target: chest; amount: 1.2 }
        }
    }

    PointerArea {
        id: info

        objectName: "PvPChestInfo"
        anchors.fill: parent
        onTapped: root.IndicatorTapped()
    }
}
