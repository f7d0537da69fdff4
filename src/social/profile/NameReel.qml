import QtQuick
import Lettaro

// A reel of words that spins like a slot machine's; the middle row is the choice.
NameGeneratorSection {
    id: root

    property string reelName

    itemsRoot: rows
    rerollButton: reroll
    inputBlocker: blocker
    timeToSpin: 2.2
    totalCorrectionSteps: 12
    spinSpeedStart: 26
    spinSpeedEnd: 1.5
    loopingAudioChannel: 4
    width: 270
    height: 300

    Rectangle {
        id: window

        width: parent.width
        height: 210
        radius: Theme.radius
        color: Theme.onDark
        border.width: 3
        border.color: Theme.panelLip
        clip: true

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 16
            height: 70
            radius: Theme.radiusSmall
            color: Theme.sunk
        }

        Item {
            id: rows

            anchors.fill: parent

            Repeater {
                model: 8

                NameReelRow {}
            }
        }

        PointerArea {
            objectName: root.reelName
            anchors.fill: parent
            draggable: true
            dragThreshold: 4
            onPressedChanged: pressed ? root.OnPointerDown() : root.OnPointerUp()
            onDragMoved: (delta) => root.OnDrag(delta)
        }

        PointerArea {
            id: blocker

            anchors.fill: parent
            visible: false
        }
    }

    IconButton {
        id: reroll

        objectName: root.reelName + "Reroll"
        anchors.horizontalCenter: parent.horizontalCenter
        y: window.height + 12
        width: 76
        height: 76
        icon: "🎲"
        color: Theme.violet
    }
}
