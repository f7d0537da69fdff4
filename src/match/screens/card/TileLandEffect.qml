import QtQuick
import Lettaro

// The puff where a tile lands on the card: a ring that widens and fades.
Item {
    id: root

    Rectangle {
        id: ring

        width: 90
        height: 90
        x: -45
        y: -45
        radius: 45
        color: "transparent"
        border.width: 6
        border.color: Theme.gold
        opacity: 0.9
    }

    ParallelAnimation {
        running: true

        NumberAnimation { target: ring; property: "scale"; from: 0.5; to: 1.3; duration: 360; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring; property: "opacity"; from: 0.9; to: 0; duration: 360; easing.type: Easing.InQuad }
    }
}
