import QtQuick
import Lettaro

// The cheer for a good word: a word that bursts up over the card and fades.
CheerScript {
    id: root

    anchors.fill: parent

    Label {
        id: message

        objectName: "CheerText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.3
        text: root.messageText
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.ink
        font.pixelSize: Theme.huge
        opacity: 0
        scale: 0.3
        rotation: -6
    }

    Clip {
        name: "Cheer"

        ParallelAnimation {
            NumberAnimation { target: message; property: "opacity"; to: 1; duration: 120 }
            NumberAnimation { target: message; property: "scale"; to: 1; duration: 360; easing.type: Easing.OutBack; easing.overshoot: 2.4 }
        }
        PauseAnimation { duration: 550 }
        ParallelAnimation {
            NumberAnimation { target: message; property: "opacity"; to: 0; duration: 260 }
            NumberAnimation { target: message; property: "y"; to: root.height * 0.3 - 80; duration: 260; easing.type: Easing.InQuad }
        }
    }
}
