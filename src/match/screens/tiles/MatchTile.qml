import QtQuick
import Lettaro

// One letter tile of the match: the letter and its value on the player's tile back. It sinks a little under the
// finger, and stands up above it while dragged.
TileSprite {
    id: root

    objectName: "Tile_" + root.letter
    width: 92
    height: 100
    pointer: area

    Item {
        id: body

        width: root.width
        height: root.height
        // Lifted tiles stand a quarter of their height above the finger.
        y: root.lifted ? -root.height * 0.35 : 0
        scale: area.pressed && !root.lifted ? 0.94 : 1

        Behavior on y {
            NumberAnimation { duration: 90; easing.type: Easing.OutQuad }
        }

        Behavior on scale {
            NumberAnimation { duration: Theme.press; easing.type: Easing.OutBack }
        }

        // A soft shadow that grows while the tile is carried.
        Rectangle {
            x: 4
            y: root.lifted ? 22 : 8
            width: parent.width - 8
            height: parent.height - 6
            radius: width * 0.2
            color: Qt.rgba(0.05, 0.03, 0.2, root.lifted ? 0.28 : 0.18)
        }

        Slab {
            id: face

            anchors.fill: parent
            color: Theme.tile
            lipColor: Theme.tileLip
            radius: width * 0.18
            lip: height * 0.07
            sunk: area.pressed && !root.lifted
            border.width: root.multiplierShown ? 4 : 0
            border.color: root.multiplierColor

            Picture {
                visible: root.backPicture !== ""
                name: root.backPicture
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: width
                opacity: 0.22
            }

            Label {
                objectName: "letterText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                text: root.letter
                color: root.letterColor
                font.pixelSize: root.height * 0.5
            }

            Label {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: root.width * 0.09
                anchors.bottomMargin: root.height * 0.02
                text: root.valueText
                color: root.valueColor
                font.pixelSize: root.height * 0.2
            }

            // The hint's glow, restarted each time.
            Rectangle {
                id: hintGlow

                anchors.fill: parent
                radius: parent.radius
                color: Theme.gold
                opacity: 0
            }
        }
    }

    onHintRunChanged: hintFlash.restart()

    SequentialAnimation {
        id: hintFlash

        NumberAnimation { target: hintGlow; property: "opacity"; to: 0.55; duration: 140 }
        NumberAnimation { target: hintGlow; property: "opacity"; to: 0; duration: 520; easing.type: Easing.OutQuad }
    }

    PointerArea {
        id: area

        anchors.fill: parent
        draggable: true
        dragThreshold: 12
    }

    Clip {
        name: "TileDealt"

        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { target: body; property: "scale"; from: 0.2; to: 1; duration: 300; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
        }
    }

    Clip {
        name: "TileDealt_Fast"

        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 60 }
            NumberAnimation { target: body; property: "scale"; from: 0.5; to: 1; duration: 150; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "TileDisintegrate"

        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuad }
            NumberAnimation { target: body; property: "scale"; to: 0.4; duration: 200; easing.type: Easing.InBack }
        }
        ScriptAction { script: root.KeyFrame("DestroyAfterDisintegrate") }
    }

    Clip {
        name: "TileGlint"

        NumberAnimation { target: hintGlow; property: "opacity"; to: 0.4; duration: 100 }
        NumberAnimation { target: hintGlow; property: "opacity"; to: 0; duration: 300 }
    }
}
