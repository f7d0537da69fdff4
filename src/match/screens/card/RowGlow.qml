import QtQuick
import Lettaro

// The glow over a row filled to its full length, before the trail flies from it to the meter.
MatchScoreLineGlow {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    property int squares: 3

    trailStartLocator: start
    width: (squares * 70 + 6) * k
    height: 80 * k

    Rectangle {
        id: halo

        anchors.fill: parent
        radius: Theme.radius * k
        color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.22)
        border.width: 8 * k
        border.color: Theme.gold
        opacity: 0
    }

    Item {
        id: start

        x: root.width - 6 * root.k
        y: root.height / 2
    }

    Clip {
        name: "Glow"

        ParallelAnimation {
            NumberAnimation { target: halo; property: "opacity"; from: 0; to: 1; duration: 100 }
            NumberAnimation { target: halo; property: "scale"; from: 0.94; to: 1.04; duration: 200; easing.type: Easing.OutQuad }
        }
        NumberAnimation { target: halo; property: "opacity"; to: 0; duration: 100; easing.type: Easing.InQuad }
        ScriptAction { script: root.GlowAnimFinished() }
    }
}
