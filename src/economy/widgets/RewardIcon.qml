import QtQuick
import Lettaro

// One reward: its picture on a soft disc, and its amount or name on a chip below. Its clip "Reward" pops it.
IconRewardItem {
    id: root

    property alias showAmount: amountChip.visible
    property real size: 120
    property color discColor: Theme.sunk

    // A small icon gets a smaller chip that only laps its foot, so that the picture stays in view.
    readonly property bool small: size < 100
    readonly property real lap: Math.round(size * 0.13)

    image: picture
    amount: amountLabel
    width: Math.max(size, amountChip.visible ? amountChip.width : 0)
    height: size + (amountChip.visible ? (small ? amountChip.height - lap : 44) : 0)

    Rectangle {
        id: disc

        objectName: "rewardDisc"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        radius: width / 2
        color: root.discColor

        Picture {
            id: picture

            property color tint: "white"

            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
        }
    }

    Slab {
        id: amountChip

        visible: amountLabel.text !== ""
        objectName: "rewardAmount"
        anchors.horizontalCenter: disc.horizontalCenter
        y: root.size - root.lap
        width: Math.max(Math.min(72, root.size), amountLabel.implicitWidth + (root.small ? 20 : 32))
        height: root.small ? Math.round(22 + root.size * 0.25) : 52
        radius: height / 2
        lip: root.small ? 3 : 5
        color: Theme.violet

        Label {
            id: amountLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: Theme.onDark
            font.pixelSize: root.small ? Theme.textSmall - 4 : Theme.textSmall
        }
    }

    Clip {
        name: "Reward"

        Pop { target: disc; amount: 1.25 }
    }
}
