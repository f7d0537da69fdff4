import QtQuick
import Lettaro

// One reward: its picture on a soft disc, and its amount or name on a chip below. Its clip "Reward" pops it.
IconRewardItem {
    id: root

    property alias showAmount: amountChip.visible
    property real size: 120
    property color discColor: Theme.sunk

    image: picture
    amount: amountLabel
    width: size
    height: size + (amountChip.visible ? 44 : 0)

    Rectangle {
        id: disc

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
        anchors.horizontalCenter: disc.horizontalCenter
        y: root.size - 16
        width: Math.max(72, amountLabel.implicitWidth + 32)
        height: 52
        radius: 26
        lip: 5
        color: Theme.violet

        Label {
            id: amountLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
        }
    }

    Clip {
        name: "Reward"

        Pop { target: disc; amount: 1.25 }
    }
}
