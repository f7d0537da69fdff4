import QtQuick
import Lettaro

// The points block at a row's end: a green button with the score a previewed word would make here, which plays it,
// and once played the row's score, which lands with a pop.
MatchPointsBlock {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    buttonContainer: button
    buttonBackground: face
    defaultSprite: Theme.go
    downSprite: Qt.darker(Theme.go, 1.12)
    buttonText: buttonLabel
    scoreText: score
    goldScoreText: goldScore
    width: 80 * k
    height: 64 * k

    NumberLabel {
        id: score

        anchors.centerIn: parent
        color: Theme.ink
        font.pixelSize: 32 * k
        horizontalAlignment: Text.AlignHCenter
    }

    NumberLabel {
        id: goldScore

        anchors.centerIn: parent
        color: Theme.gold
        font.pixelSize: 32 * k
        opacity: 0
    }

    Item {
        id: button

        anchors.fill: parent
        visible: false

        Slab {
            id: face

            anchors.fill: parent
            radius: Theme.radiusSmall * k
            sunk: root.down
        }

        Label {
            id: buttonLabel

            anchors.horizontalCenter: parent.horizontalCenter
            y: 8 * k
            color: Theme.onDark
            font.pixelSize: 32 * k
        }

        PointerArea {
            objectName: "ScoreButton"
            anchors.fill: parent
            anchors.margins: -6 * k
            draggable: true
            onPressedChanged: if (pressed) root.PointerDown()
            onTapped: root.PointerUp()
            onCanceled: root.PointerCanceled()
            onDragBegan: root.SwipeBegan()
            onDragMoved: delta => root.SwipeMoved(Math.abs(delta.x) >= Math.abs(delta.y) ? delta.x : 0)
            onDragEnded: root.SwipeEnded()
        }
    }

    Clip {
        name: "PointsScored"

        ScriptAction { script: { score.scale = 0; goldScore.opacity = 1; goldScore.scale = 0 } }
        ParallelAnimation {
            NumberAnimation { target: goldScore; property: "scale"; to: 1.45; duration: 220; easing.type: Easing.OutBack }
            NumberAnimation { target: score; property: "scale"; to: 1.45; duration: 220; easing.type: Easing.OutBack }
        }
        ScriptAction { script: root.KeyFrame("BlockLanded") }
        ParallelAnimation {
            NumberAnimation { target: score; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { target: goldScore; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { target: goldScore; property: "opacity"; to: 0; duration: 520; easing.type: Easing.InQuad }
        }
    }

    Clip {
        name: "PointsScored_Static"

        ScriptAction { script: { score.scale = 1; goldScore.opacity = 0 } }
    }
}
