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

            // One tip a visit, the next one each time; a daily challenge has tips of its own.
            QuickTipController {
                id: quickTips

                objectName: "quickTips"
                width: parent.width
                height: {
                    let tallest = 0
                    for (let index = 0; index < children.length; ++index)
                        if (children[index].visible)
                            tallest = Math.max(tallest, children[index].implicitHeight)
                    return tallest
                }
                regularTips: [regular0, regular1, regular2, regular3, regular4]
                dailyChallengeTips: [daily0, daily1, daily2]

                IntroTip { id: regular0; textKey: "intro_tip_body" }
                IntroTip { id: regular1; textKey: "intro_tip_body_bonus" }
                IntroTip { id: regular2; textKey: "intro_tip_body_squares" }
                IntroTip { id: regular3; textKey: "intro_tip_body_swap" }
                IntroTip { id: regular4; textKey: "intro_tip_body_rows" }
                IntroTip { id: daily0; textKey: "intro_tip_daily_rows" }
                IntroTip { id: daily1; textKey: "intro_tip_daily_hint" }
                IntroTip { id: daily2; textKey: "intro_tip_daily_letters" }
            }
        }
    }

    component IntroTip: BodyLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
