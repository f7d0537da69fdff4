import QtQuick
import Lettaro

// The result of a match with an opponent: both totals count up, the bonus lands on top, the ribbon tells who won,
// the head-to-head record and the rewards follow, and then the buttons.
MultiplayerOutroScript {
    id: root

    anchors.fill: parent
    winLoseRootObject: frame
    controlButtonsRootObject: buttons
    homeButton: buttons.homeButton
    reviewGameButton: buttons.reviewButton
    additionalMatchStatusText: status
    backgroundImagesToUpdate: [frame.background]

    playerNameBlast: me.nameText
    playerScoreBlast: me.scoreText
    opponentNameBlast: them.nameText
    opponentScoreBlast: them.scoreText
    dicaroBonusPlayerTextBlast: me.bonusText
    dicaroBonusOpponentTextBlast: them.bonusText
    playerDicaroObjectBlast: me.bonusObject
    opponentDicaroObjectBlast: them.bonusObject
    playerWinTooltipObjectBlast: me.hintObject
    opponentWinTooltipObjectBlast: them.hintObject
    playerWinTooltipBlast: tieTooltip
    opponentWinTooltipBlast: tieTooltip
    scoresRootBlast: scores
    playerWinBannerBlast: playerBanner
    opponentWinBannerBlast: opponentBanner
    opponentWonTopText: opponentTop
    opponentWonBottomText: opponentBottom
    opponentAvatarBlast: opponentPicture
    rematchButton: rematch
    addFavouriteButton: favourite
    addFavouriteOpponentNameText: favouriteLabel
    chatButton: chat
    rewardHolder: rewards
    gemRewardHolder: gemLine
    gemRewardText: gemLine.amount
    xpRewardHolder: xpLine
    xpRewardText: xpLine.amount
    rivalriesRootObject: rivalry
    playerWinStatText: myWins
    opponentWinStatText: theirWins

    OutroFrame {
        id: frame

        visible: false
        ribbon.visible: false

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                id: scores

                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28

                OutroSide {
                    id: me

                    winner: playerBanner.visible

                    OwnAvatar {
                        anchors.fill: parent
                    }
                }

                Label {
                    y: 60
                    textKey: "outro_versus"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textLarge
                }

                OutroSide {
                    id: them

                    winner: opponentBanner.visible && !root.fullTie

                    OutroOpponentAvatar {
                        id: opponentPicture

                        anchors.fill: parent
                    }
                }
            }

            Label {
                id: status

                visible: false
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.danger
                font.pixelSize: Theme.text
            }

            Slab {
                id: tieTooltip

                visible: false
                width: parent.width
                height: tieText.implicitHeight + 36
                color: Theme.sunk
                lipColor: Theme.panelLip
                radius: Theme.radiusSmall
                lip: 4

                BodyLabel {
                    id: tieText

                    anchors.centerIn: parent
                    width: parent.width - 40
                    horizontalAlignment: Text.AlignHCenter
                    textKey: root.fullTie ? "outro_full_tie_tooltip" : "outro_tiebreak_tooltip"
                    font.pixelSize: Theme.textSmall
                }
            }

            Rectangle {
                id: rivalry

                visible: false
                width: parent.width
                height: 120
                radius: Theme.radius
                color: Theme.sunk

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    textKey: "outro_head_to_head"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    spacing: 28

                    Label {
                        id: myWins

                        text: "0"
                        color: Theme.ink
                        font.pixelSize: Theme.title
                    }

                    Label {
                        text: "–"
                        color: Theme.inkSoft
                        font.pixelSize: Theme.title
                    }

                    Label {
                        id: theirWins

                        text: "0"
                        color: Theme.ink
                        font.pixelSize: Theme.title
                    }
                }
            }

            Column {
                id: rewards

                visible: false
                width: parent.width
                spacing: 14

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "outro_your_rewards"
                    color: Theme.ink
                    font.pixelSize: Theme.textLarge
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    OutroRewardTile {
                        id: gemLine

                        visible: false
                        icon: "💎"
                    }

                    OutroRewardTile {
                        id: xpLine

                        visible: false
                        icon: "⭐"
                        caption: "XP"
                    }
                }
            }
        }
    }

    Slab {
        id: playerBanner

        visible: false
        x: (root.width - width) / 2
        y: frame.card.y - height / 2
        width: 440
        height: 108
        color: Theme.go

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            textKey: "outro_you_win"
            color: Theme.onDark
            font.pixelSize: Theme.title
        }
    }

    Slab {
        id: opponentBanner

        visible: false
        x: (root.width - width) / 2
        y: frame.card.y - height / 2
        width: Math.min(620, Math.max(440, opponentTop.implicitWidth + 100))
        height: 124
        color: Theme.violet

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3

            Label {
                id: opponentTop

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 560)
                color: Theme.onDark
                font.pixelSize: Theme.textLarge + 4
            }

            Label {
                id: opponentBottom

                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.onDarkSoft
                font.pixelSize: Theme.textSmall
            }
        }
    }

    Column {
        id: buttonArea

        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.card.y + frame.card.height + 36
        spacing: Theme.gap

        OutroButtons {
            id: buttons

            visible: false
            onHomeClicked: root.Button_HomeClick()
            onReviewClicked: root.Button_ReviewBoardClick()

            PrimaryButton {
                id: rematch

                objectName: "outro_rematch"
                visible: false
                width: 280
                textKey: "outro_play_again"
                onClicked: root.Button_RematchClick()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            visible: buttons.visible

            SecondaryButton {
                id: favourite

                objectName: "outro_add_favourite"
                visible: false
                width: 420
                height: 88
                fontSize: Theme.text
                icon: "⭐"

                Label {
                    id: favouriteLabel

                    visible: false
                }

                text: favouriteLabel.text
                onClicked: root.Button_AddFavouriteClick()
            }

            IconButton {
                id: chat

                objectName: "outro_chat"
                visible: false
                icon: "💬"
                onClicked: root.Button_ChatClick()
            }
        }
    }

    Clip {
        name: "Intro"

        ParallelAnimation {
            NumberAnimation { target: frame.card; property: "scale"; from: 0.85; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            SequentialAnimation {
                PauseAnimation { duration: 900 }
                ScriptAction { script: status.visible = status.text !== "" }
            }
        }
    }

    Clip {
        name: "Victory"

        SequentialAnimation {
            ScriptAction { script: Engine.playSound("Victory") }
            NumberAnimation { target: playerBanner; property: "scale"; from: 0.3; to: 1.08; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { target: playerBanner; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
            PauseAnimation { duration: 300 }
        }
    }

    Clip {
        name: "Defeat"

        SequentialAnimation {
            ScriptAction { script: Engine.playSound("Defeat") }
            NumberAnimation { target: opponentBanner; property: "y"; from: frame.card.y - 260; to: frame.card.y - opponentBanner.height / 2; duration: 420; easing.type: Easing.OutBounce }
            PauseAnimation { duration: 300 }
        }
    }

    Clip {
        name: "Buttons"

        ParallelAnimation {
            NumberAnimation { target: buttonArea; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: buttonArea; property: "scale"; from: 0.9; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "RivalryPlayerWin"

        Pop { target: myWins; amount: 1.35 }
    }

    Clip {
        name: "RivalryOpponentWin"

        Pop { target: theirWins; amount: 1.35 }
    }
}
