import QtQuick
import Lettaro

// One day of the daily-challenge streak: an empty ring, a tick once played, or the tile that the day awards.
StreakTimelineDot {
    id: root

    readonly property bool showsTile: tilePreview.visible

    tick: tickMark
    tile: tilePreview
    width: 64
    height: 64

    Rectangle {
        id: ring

        anchors.fill: parent
        radius: width / 2
        color: Theme.panel
        border.width: 5
        border.color: tickMark.visible ? Theme.go : Theme.panelLip
    }

    Rectangle {
        id: tickMark

        visible: false
        anchors.fill: parent
        radius: width / 2
        color: Theme.go

        Picture {
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            name: "ui/tick"
        }
    }

    TilePreview {
        id: tilePreview

        visible: false
        width: 70
        height: 76
        anchors.horizontalCenter: parent.horizontalCenter
        y: -84
    }

    Clip {
        name: "Tick"

        SequentialAnimation {
            ScriptAction { script: Engine.playSound("Pop") }
            Pop { target: root; amount: 1.4 }
        }
    }
}
