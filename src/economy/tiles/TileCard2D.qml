import QtQuick
import Lettaro

// One card of a tile: its rarity's card face, the card's picture and name, a bar or a tick. Faint until it fades in.
TileCardController2D {
    id: root

    background: face
    icon: iconPicture
    text: nameLabel
    completedImage: tick
    tileProgressBar: progress
    implicitWidth: 150
    implicitHeight: 210
    opacity: 0.45

    Picture {
        id: face

        anchors.fill: parent
        fillMode: Image.Stretch
    }

    Picture {
        id: iconPicture

        width: parent.width * 0.5
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.16
    }

    CardName {
        id: nameLabel

        y: parent.height * 0.56
        pixelSize: 20
    }

    TileCardBar {
        id: progress

        width: parent.width - 20
        height: 30
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
    }

    Picture {
        id: tick

        name: "✅"
        width: 44
        height: 44
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
    }

    Clip {
        name: "FadeIn"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.ease }
            NumberAnimation { target: root; property: "scale"; from: 1; to: 1.12; duration: Theme.ease; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "FadeOut"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0.45; duration: Theme.slow }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.slow }
        }
    }

    Clip {
        name: "FadeOutCompleted"

        SequentialAnimation {
            ScriptAction { script: { progress.visible = false; tick.visible = true } }
            NumberAnimation { target: root; property: "scale"; to: 1.25; duration: 160; easing.type: Easing.OutQuad }
            ParallelAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.slow }
            }
        }
    }
}
