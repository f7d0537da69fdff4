import QtQuick
import Lettaro

// One reward: its picture on a soft disc, and its amount or name on a chip below. Its clip "Reward" pops it.
IconRewardItem {
    id: root

    property alias showAmount: amountChip.visible
    property real size: 120
    property color discColor: Theme.sunk
    // A small reward gets a small chip that sits under its picture rather than over half of it.
    readonly property bool small: size < 100
    readonly property real chipHeight: small ? 36 : 52
    readonly property real chipOverlap: small ? 4 : 16

    image: picture
    amount: amountLabel
    width: size
    height: size + (amountChip.visible ? chipHeight - chipOverlap + 8 : 0)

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
        y: root.size - root.chipOverlap
        width: Math.max(root.small ? 56 : 72, amountLabel.implicitWidth + (root.small ? 20 : 32))
        height: root.chipHeight
        radius: height / 2
        lip: root.small ? 4 : 5
        color: Theme.violet

        Label {
            id: amountLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: Theme.onDark
            font.pixelSize: root.small ? Theme.textSmall - 6 : Theme.textSmall
        }
    }

    Clip {
        name: "Reward"

        Pop { target: disc; amount: 1.25 }
    }
}
