import QtQuick
import Lettaro

// Dims the card behind a glowing row and the meter.
MatchDarkener {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    opacity: 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius * k
        color: Theme.dim
    }

    Clip {
        name: "LettaroBoardDarkener_ON"

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200 }
    }

    Clip {
        name: "LettaroBoardDarkener_OFF"

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 140 }
        ScriptAction { script: root.FadeOutAnimFinished() }
    }
}
