import QtQuick
import Lettaro

// The puff where a tile lands on the card: a ring that widens and fades.
Item {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    Rectangle {
        id: ring

        width: 90 * k
        height: 90 * k
        x: -45 * k
        y: -45 * k
        radius: 45 * k
        color: "transparent"
        border.width: 6 * k
        border.color: Theme.gold
        opacity: 0.9
    }

    ParallelAnimation {
        running: true

        NumberAnimation { target: ring; property: "scale"; from: 0.5; to: 1.3; duration: 360; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring; property: "opacity"; from: 0.9; to: 0; duration: 360; easing.type: Easing.InQuad }
    }
}
