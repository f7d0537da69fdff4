import QtQuick
import Lettaro

// The tile that a later day of the streak awards, beyond the dots on screen, and in how many days it comes.
NextTileContainer {
    id: root

    days: daysText
    nextTileReward: preview
    nextTileIndicator: indicator
    width: 588
    height: indicator.visible ? 130 : 0

    Rectangle {
        id: indicator

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.sunk

        TilePreview {
            id: preview

            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            height: 100
        }

        BodyLabel {
            id: daysText

            x: 150
            width: parent.width - 178
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.text
        }
    }

    Clip {
        name: "Reveal"

        ParallelAnimation {
            ScriptAction { script: Engine.playSound("Shimmer") }
            NumberAnimation { target: indicator; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
            NumberAnimation { target: preview; property: "scale"; from: 0.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
}
