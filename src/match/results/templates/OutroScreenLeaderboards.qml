import QtQuick
import Lettaro

// The result of a leaderboard round: the score counts up, the all-rows bonus lands on top of it, and the experience
// earned and the player's standing in the event show before the buttons. The ribbon says where the score went.
LeaderboardsOutroScript {
    id: root

    property string ribbonKey: "outro_match_complete"

    anchors.fill: parent
    winLoseRootObject: frame
    controlButtonsRootObject: buttons
    homeButton: buttons.homeButton
    reviewGameButton: buttons.reviewButton
    playerNameText: name
    playerScoreText: score
    scoresRootObject: scores
    dicaroBonusPlayerText: bonusLabel
    playerDicaroObject: bonus
    bestEverScore: best
    bestScoreTitleText: bestTitle
    bestEverScoreObject: standing
    xpEarnedObject: xpHolder
    xpEarnedText: xpText
    backgroundImagesToUpdate: [frame.background]

    OutroFrame {
        id: frame

        visible: false
        ribbonColor: Theme.gold
        ribbonText.textKey: root.ribbonKey

        Column {
            width: parent.width
            spacing: Theme.gap

            Column {
                id: scores

                visible: false
                width: parent.width
                spacing: 4

                Label {
                    id: name

                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.inkSoft
                    font.pixelSize: Theme.text
                }

                Item {
                    width: parent.width
                    height: 110

                    NumberLabel {
                        id: score

                        anchors.centerIn: parent
                        text: "0"
                        color: Theme.ink
                        font.pixelSize: Theme.huge + 16
                    }

                    Slab {
                        id: bonus

                        visible: false
                        anchors.left: parent.horizontalCenter
                        anchors.leftMargin: score.implicitWidth / 2 + 4
                        y: -6
                        width: bonusLabel.implicitWidth + 28
                        height: 50
                        radius: 25
                        lip: 5
                        color: Theme.rose

                        Label {
                            id: bonusLabel

                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -2
                            color: Theme.onDark
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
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

            Rectangle {
                id: standing

                visible: false
                width: parent.width
                height: 150
                radius: Theme.radius
                color: Theme.sunk

                Label {
                    id: bestTitle

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 18
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 56
                    spacing: 14

                    Picture {
                        name: "🏆"
                        width: 64
                        height: 64
                    }

                    NumberLabel {
                        id: best

                        text: "0"
                        color: Theme.ink
                        font.pixelSize: Theme.title + 8
                    }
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

        ParallelAnimation {
            NumberAnimation { target: buttons; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: standing; property: "scale"; from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
}
