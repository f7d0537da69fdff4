import QtQuick
import Lettaro

// The match intro scene: a loading screen while the room, the dictionary and the match scene are made ready. The
// intro overlay of the match plays over it, on the match overlay canvas.
MatchIntroController {
    id: intro

    anchors.fill: parent
    loadingText: loading
    tipsPanel: tips

    Ground {
        anchors.fill: parent
    }

    Picture {
        name: "ui/sunburst"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.1
        width: parent.width * 1.3
        height: width
        // Soft rays, drawn once at the size every burst shares and stretched.
        sourceSize: Qt.size(640, 640)
        opacity: 0.18
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
        }
    }

    // Seven tiles that bob one after the other while the match loads.
    Row {
        id: tileRow

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.1
        spacing: 12

        Repeater {
            model: ["L", "E", "T", "T", "A", "R", "O"]

            LetterTile {
                required property string modelData
                required property int index

                letter: modelData
                showValue: false
                width: 84
                height: 84

                SequentialAnimation on y {
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 110 }
                    NumberAnimation { from: 0; to: -26; duration: 260; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -26; to: 0; duration: 260; easing.type: Easing.InQuad }
                    PauseAnimation { duration: (6 - index) * 110 + 500 }
                }
            }
        }
    }

    Label {
        id: loading

        objectName: "introLoading"
        anchors.top: tileRow.bottom
        anchors.topMargin: 56
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.onDark
        font.pixelSize: Theme.textLarge
        font.letterSpacing: 3
    }

    Panel {
        id: tips

        objectName: "introTips"

        // One tip a game, in turn: the controller sets the games played and the tips that hold for the mode.
        property int tipIndex: 0
        property var tipKeys: ["intro_tip_body", "intro_tip_body_bonus", "intro_tip_body_squares",
                               "intro_tip_body_swap", "intro_tip_body_rows"]
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        height: tipColumn.implicitHeight + 2 * Theme.margin

        Column {
            id: tipColumn

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 10

            Label {
                textKey: "intro_tip_title"
                width: parent.width
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
            }

            BodyLabel {
                textKey: tips.tipKeys[Math.abs(tips.tipIndex) % tips.tipKeys.length]
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
