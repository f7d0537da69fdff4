import QtQuick
import Lettaro

// The match screen's frame: both players with their totals on top and the round between them, and the swap, hint
// and clear buttons along the bottom. The back and menu buttons belong to the top layer, which hands them over.
MatchMainCanvas {
    id: root

    shuffleClearButton: shuffleClear
    swapButton: swap
    dualSwapContainer: dualSwap
    dualSwapGemButton: dualSwapGem
    dualSwapVideoButton: dualSwapVideo
    hintButton: hint
    dualHintContainer: dualHint
    dualHintGemButton: dualHintGem
    dualHintVideoButton: dualHintVideo
    dailyChallengeUI: daily
    dailyChallengeToolTipUI: dailyTip
    soloUI: solo
    soloPlayerNameText: soloName
    soloTargetFillImage: soloFill
    soloScoreTargetActiveHierarchy: soloActive
    soloScoreTargetCompletedHierarchy: soloDone
    playerContainer: player
    // Alone, the player's bar keeps the place it has beside an opponent, at the frame's margin.
    playerAloneX: 28
    opponentContainer: opponent
    opponentAvatar: opponentPicture
    opponentThinkBubble: bubble

    readonly property real buttonsY: height - 56 - Theme.buttonHeight

    // The local player: picture, name and total.
    Item {
        id: player

        x: 28
        y: 26
        width: 300
        height: 112

        OwnAvatar {
            id: ownPicture

            objectName: "PlayerAvatar"
            width: 104
            height: 104
        }

        // A long name shrinks to fit the room up to the menu button before it is cut.
        Label {
            objectName: "PlayerName"
            x: 120
            y: 4
            text: root.playerNameText !== "" ? root.playerNameText : Engine.text("match_you", [], Engine.language)
            color: Theme.onDarkSoft
            font.pixelSize: Theme.textSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            width: root.width / 2 - 40 - player.x - x
            height: 36
        }

        NumberLabel {
            id: playerTotal

            objectName: "PlayerTotal"
            x: 120
            y: 34
            text: root.playerScoreText
            color: Theme.onDark
            font.pixelSize: 60
        }
    }

    // The opponent, mirrored on the right, with the status bubble under the name.
    Item {
        id: opponent

        x: root.width - 28 - width
        y: 26
        width: 300
        height: 112

        MatchOpponentAvatar {
            id: opponentPicture

            objectName: "OpponentAvatar"
            anchors.right: parent.right
            width: 104
            height: 104
        }

        Label {
            anchors.right: opponentPicture.left
            anchors.rightMargin: 16
            objectName: "OpponentName"
            y: 4
            width: root.width / 2 - 40 - (root.width - opponent.x - opponent.width) - 120
            height: 36
            horizontalAlignment: Text.AlignRight
            text: root.opponentNameText
            color: Theme.onDarkSoft
            font.pixelSize: Theme.textSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }

        NumberLabel {
            objectName: "OpponentTotal"
            anchors.right: opponentPicture.left
            anchors.rightMargin: 16
            y: 34
            text: root.opponentScoreText
            color: Theme.onDark
            font.pixelSize: 60
        }

        ThinkingBubble {
            id: bubble

            // Under the opponent's picture, as if it spoke.
            anchors.horizontalCenter: opponentPicture.horizontalCenter
            y: 96
            width: bubbleText.implicitWidth + 36
            height: 40
            visible: false

            opponentStatusText: bubbleText
            bubbleImg: bubbleBack

            Rectangle {
                id: bubbleBack

                anchors.fill: parent
                radius: height / 2

                Label {
                    id: bubbleText

                    anchors.centerIn: parent
                    color: Theme.onDark
                    font.pixelSize: 22
                }
            }

            SequentialAnimation on opacity {
                running: bubble.visible
                loops: Animation.Infinite

                NumberAnimation { to: 0.7; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
            }
        }
    }

    // A solo game: the player's total against the target.
    Item {
        id: solo

        x: 28
        y: 26
        width: root.width - 56
        height: 112
        visible: false

        OwnAvatar {
            objectName: "PlayerAvatar"
            width: 104
            height: 104
        }

        // As on the two players' bars, a long name shrinks to fit the room up to the menu button.
        Label {
            id: soloName

            objectName: "SoloPlayerName"
            x: 120
            y: 4
            width: root.width / 2 - 40 - solo.x - x
            height: 36
            color: Theme.onDarkSoft
            font.pixelSize: Theme.textSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }

        NumberLabel {
            x: 120
            y: 34
            text: root.soloPlayerScoreText
            color: Theme.onDark
            font.pixelSize: 60
        }

        // The target and the bar that fills towards it, right of the buttons between the bars and above the
        // round chip under them.
        Item {
            objectName: "SoloTarget"
            x: root.width / 2 + 86 - solo.x
            y: 8
            width: parent.width - x
            height: 64

            Label {
                id: soloActive

                anchors.right: parent.right
                textKey: "match_target"
                args: [root.soloTargetScoreText]
                color: Theme.onDarkSoft
                font.pixelSize: Theme.textSmall
            }

            Row {
                id: soloDone

                anchors.right: parent.right
                spacing: 8
                visible: false

                Picture {
                    width: 30
                    height: 30
                    name: "ui/tick"
                }

                Label {
                    textKey: "match_target_reached"
                    color: Theme.gold
                    font.pixelSize: Theme.textSmall
                }
            }

            Rectangle {
                y: 42
                width: parent.width
                height: 22
                radius: height / 2
                color: Theme.hush

                Rectangle {
                    id: soloFill

                    width: 0
                    height: parent.height
                    radius: height / 2
                    color: root.soloTargetCompleted ? Theme.gold : Theme.go

                    Behavior on width {
                        NumberAnimation { duration: 120 }
                    }
                }
            }
        }
    }

    // The daily challenge: the streak, and what to aim for.
    Item {
        id: daily

        x: 28
        y: 26
        width: root.width - 56
        height: 112
        visible: false

        // Beside the back button in the corner, on its middle line.
        Chip {
            objectName: "StreakChip"
            x: 88 + 20
            y: 44 - height / 2
            icon: "🔥"
            text: root.streakCountText
        }
    }

    Label {
        id: dailyTip

        visible: false
        // Beside the menu button, clear of the round chip under it.
        x: root.width / 2 + 56
        width: root.width / 2 - 84
        y: 34
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        textKey: "match_daily_tip"
        // White with a soft shadow, to read on the daily challenge's warm backdrop.
        color: Theme.onDark
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.25)
        font.pixelSize: Theme.textSmall
        font.bold: true
    }

    // The round and its multiplier.
    Chip {
        id: roundChip

        objectName: "RoundChip"
        visible: root.roundChipText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        height: 44
        text: root.roundChipText
        fontSize: Theme.textSmall + 2
        // A new round swells it once.
        onTextChanged: roundPop.restart()

        Pop {
            id: roundPop

            target: roundChip
        }
    }

    // Clear the rack, or shuffle the tray.
    MatchShuffleClearButton {
        id: shuffleClear

        x: Theme.margin
        y: root.buttonsY
        width: 220
        height: Theme.buttonHeight
        visible: false

        Button {
            objectName: "ClearButton"
            anchors.fill: parent
            color: Theme.violet
            onClicked: shuffleClear.Click()

            Row {
                anchors.centerIn: parent
                spacing: 10

                Picture {
                    objectName: "Icon"
                    // A new hand starts on the tray, so the scene is made with the shuffle drawn; a tile on the
                    // rack makes it the clear.
                    name: shuffleClear.clears ? shuffleClear.clearSprite : shuffleClear.shuffleSprite
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textKey: shuffleClear.clears ? "match_clear" : "match_shuffle"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }
            }
        }
    }

    // The swap: free while pips remain, then for gems. Before the deal it starts the round.
    MatchSwapButton {
        id: swap

        Area { tag: "areaSwapButton" }
        x: Theme.margin + 220 + Theme.gap
        y: root.buttonsY
        width: root.width - x - Theme.margin
        height: Theme.buttonHeight
        swapContainer: freeLook
        slotContainer: pips
        bonusSwapContainer: paidLook
        swapButtonSlotPrefab: Component { SwapSlotPip {} }
        bonusCostText: price

        Button {
            objectName: "SwapButton"
            anchors.fill: parent
            color: Theme.accent
            onClicked: swap.Click()

            // "Swap · 2 free", with a pip for each free swap of the round, lit while it is still to be had.
            Row {
                id: freeLook

                anchors.centerIn: parent
                spacing: 14

                Label {
                    objectName: "SwapFreeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: swap.swapText + "  ·  " + Engine.text("swap_free_count", [swap.freeSwaps], Engine.language)
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }

                Row {
                    id: pips

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                }
            }

            Row {
                id: paidLook

                anchors.centerIn: parent
                spacing: 14
                visible: false

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textKey: "swap_button"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: price.implicitWidth + 70
                    height: 52
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.18)

                    Picture {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        name: "💎"
                    }

                    Label {
                        id: price

                        x: 52
                        anchors.verticalCenter: parent.verticalCenter
                        color: swap.tempCost < 0 ? "#FFD6DC" : Theme.onDark
                        font.pixelSize: Theme.text
                    }
                }
            }
        }
    }

    // Swaps for gems or for a video, once the free ones are spent.
    Row {
        id: dualSwap

        x: swap.x
        y: root.buttonsY
        spacing: Theme.gap
        visible: false

        MatchDualSwapHintButton {
            id: dualSwapGem

            isSwapButton: true
            width: (swap.width - Theme.gap) / 2
            height: Theme.buttonHeight

            Button {
                objectName: "SwapGemButton"
                anchors.fill: parent
                color: Theme.accent
                icon: "💎"
                text: dualSwapGem.costText
                onClicked: dualSwapGem.Click()
            }
        }

        MatchDualSwapHintButton {
            id: dualSwapVideo

            isSwapButton: true
            isVideoButton: true
            videoButtonBG: dualSwapVideoTint
            videoButtonIconBG: dualSwapVideoIconTint
            width: (swap.width - Theme.gap) / 2
            height: Theme.buttonHeight

            // Tinted by the button: white as it is, grey and see-through while no video can play.
            Item {
                id: dualSwapVideoTint

                property color color: "white"
            }

            Item {
                id: dualSwapVideoIconTint

                property color color: "white"
            }

            Button {
                objectName: "SwapVideoButton"
                anchors.fill: parent
                opacity: dualSwapVideoTint.color.a
                color: Qt.tint(Theme.sky, Qt.rgba(0.5, 0.5, 0.5, 1 - dualSwapVideoIconTint.color.r))
                icon: "🎬"
                textKey: "swap_button"
                onClicked: dualSwapVideo.Click()
            }
        }
    }

    // The hint of hint modes: one more letter of a word for the first open row.
    MatchHintButton {
        id: hint

        x: swap.x
        y: root.buttonsY
        width: swap.width
        height: Theme.buttonHeight
        visible: false

        // "Hint" and its price in gems, as the paid swap shows it.
        Button {
            objectName: "HintButton"
            anchors.fill: parent
            color: Theme.accent
            onClicked: hint.Click()

            Row {
                anchors.centerIn: parent
                spacing: 14

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    name: "💡"
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textKey: "match_hint"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }

                Rectangle {
                    objectName: "HintPrice"
                    visible: hint.tempCost !== 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: hintPrice.implicitWidth + 70
                    height: 52
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.18)

                    Picture {
                        objectName: "HintPriceGem"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        name: "💎"
                    }

                    Label {
                        id: hintPrice

                        x: 52
                        anchors.verticalCenter: parent.verticalCenter
                        text: hint.costText
                        color: hint.tempCost < 0 ? "#FFD6DC" : Theme.onDark
                        font.pixelSize: Theme.text
                    }
                }
            }
        }
    }

    Row {
        id: dualHint

        x: swap.x
        y: root.buttonsY
        spacing: Theme.gap
        visible: false

        MatchDualSwapHintButton {
            id: dualHintGem

            isSwapButton: false
            containerObject: dualHint
            width: (swap.width - Theme.gap) / 2
            height: Theme.buttonHeight

            Button {
                objectName: "HintGemButton"
                anchors.fill: parent
                color: Theme.accent
                icon: "💎"
                text: dualHintGem.costText
                onClicked: dualHintGem.Click()
            }
        }

        MatchDualSwapHintButton {
            id: dualHintVideo

            isSwapButton: false
            isVideoButton: true
            videoButtonBG: dualHintVideoTint
            videoButtonIconBG: dualHintVideoIconTint
            containerObject: dualHint
            width: (swap.width - Theme.gap) / 2
            height: Theme.buttonHeight

            // Tinted by the button: white as it is, grey and see-through while no video can play.
            Item {
                id: dualHintVideoTint

                property color color: "white"
            }

            Item {
                id: dualHintVideoIconTint

                property color color: "white"
            }

            Button {
                objectName: "HintVideoButton"
                anchors.fill: parent
                opacity: dualHintVideoTint.color.a
                color: Qt.tint(Theme.sky, Qt.rgba(0.5, 0.5, 0.5, 1 - dualHintVideoIconTint.color.r))
                icon: "🎬"
                text: "💡"
                onClicked: dualHintVideo.Click()
            }
        }
    }
}
