import QtQuick
import Lettaro

// The result of the daily challenge: the streak on a row of days with today's tick, the tile that a day of the
// streak awards, and the experience earned.
DailyChallengeOutroScript {
    id: root

    anchors.fill: parent
    winLoseRootObject: frame
    controlButtonsRootObject: buttons
    homeButton: buttons.homeButton
    reviewGameButton: buttons.reviewButton
    xpEarnedObject: xpHolder
    xpEarnedText: xpText
    streakCount: streakText
    nextTile: nextTileIndicator
    dotsContainer: dots
    lineContainer: line
    timelineDots: [dot0, dot1, dot2, dot3, dot4, dot5, dot6, dot7, dot8, dot9, dot10, dot11]
    backgroundImagesToUpdate: [frame.background]

    OutroFrame {
        id: frame

        visible: false
        ribbonColor: Theme.sky
        ribbonText.textKey: "outro_daily_complete"

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Picture {
                    name: "🔥"
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: streakText

                    color: Theme.ink
                    font.pixelSize: Theme.textLarge
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item {
                id: timeline

                // Exactly seven days wide, so that no day shows cut in half at either end.
                // Room above the dots only for a tile that a day of the row shows.
                readonly property bool anyTile: [dot0, dot1, dot2, dot3, dot4, dot5, dot6, dot7, dot8, dot9, dot10,
                                                 dot11].some(dot => dot.showsTile)

                objectName: "streakTimeline"
                width: 20 + 7 * 78 - 14
                height: anyTile ? 190 : 96
                anchors.horizontalCenter: parent.horizontalCenter
                clip: true

                // The line joins the dots' centres: it is cut at the first and last day in view, so that it
                // never runs on past a dot.
                Item {
                    x: 10 + 32
                    width: 6 * 78
                    height: timeline.height
                    clip: true

                    Rectangle {
                        id: line

                        objectName: "streakLine"
                        x: dots.x - 10 // from the first dot's centre, in the window's units
                        y: dots.y + 28
                        width: 11 * 78
                        height: 8
                        radius: 4
                        color: Theme.panelLip
                    }
                }

                Row {
                    id: dots

                    objectName: "streakDots"
                    x: 10 + 3 * 78 // today sits in the middle, the days played to its left and those to come to its right
                    y: timeline.height - 78
                    spacing: 14

                    StreakDot { id: dot0 }
                    StreakDot { id: dot1 }
                    StreakDot { id: dot2 }
                    StreakDot { id: dot3 }
                    StreakDot { id: dot4 }
                    StreakDot { id: dot5 }
                    StreakDot { id: dot6 }
                    StreakDot { id: dot7 }
                    StreakDot { id: dot8 }
                    StreakDot { id: dot9 }
                    StreakDot { id: dot10 }
                    StreakDot { id: dot11 }
                }
            }

            NextTileIndicator {
                id: nextTileIndicator

                width: parent.width
            }

            Item {
                id: xpHolder

                visible: false
                width: parent.width
                height: 90

                Chip {
                    anchors.centerIn: parent
                    height: 80
                    color: Theme.violet
                    icon: "⭐"
                    fontSize: Theme.textLarge

                    Label {
                        id: xpText

                        visible: false
                    }

                    text: Engine.text("outro_xp_earned", [xpText.text], Engine.language)
                }
            }
        }
    }

    OutroButtons {
        id: buttons

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.card.y + frame.card.height + 36
        onHomeClicked: root.Button_HomeClick()
        onReviewClicked: root.Button_ReviewBoardClick()
    }

    Clip {
        name: "Win"

        ParallelAnimation {
            ScriptAction { script: Engine.playSound("Victory") }
            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: frame.card; property: "scale"; from: 0.85; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: frame.ribbon; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "Buttons"

        NumberAnimation { target: buttons; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }
}
