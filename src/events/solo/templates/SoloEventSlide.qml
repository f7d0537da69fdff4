import QtQuick
import Lettaro
import Templates

// A solo event: reach each round's score target on your own. The rounds stand last first, so the ladder is climbed
// upwards; checkpoints keep what has been reached when a round is lost.
SoloEventSlideScript {
    id: root

    titleText: title
    descriptionText: description
    timeRemainingText: timeLeft
    soloRoundPrefab: Component { SoloRoundCardView {} }
    soloRoundHolder: holder
    soloScrollRect: scroll
    headerGemsContainer: gemsWallet
    headerCoinsContainer: ticketsWallet
    waitForFirstAnim: 0.5
    waitBeforeScroll: 1
    scrollTime: 0.5
    scrollCurve.type: Easing.InOutCubic
    timeCountdownLoopClip: "TimerLoop"
    timeCountdownFlashClip: "TimerFlash"
    newBanner: newBadge
    itemLockedColour: "#2B2170"
    startButton: start
    entryFeeCoinsObject: ticketFee
    entryFeeCoinsText: ticketFeeText
    entryFeeGemsObject: gemFee
    entryFeeGemsText: gemFeeText
    tapBookTextObject: tapHint
    rewardSprite: prize
    anchors.fill: parent

    SlideFrame {
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 28
            y: -110
            spacing: 8

            CurrencyCounter {
                id: ticketsWallet

                objectName: "soloTickets"
                visible: false
                currencyType: 1
                showShopButton: false
                width: 150
                height: 58
            }

            CurrencyCounter {
                id: gemsWallet

                objectName: "soloGems"
                visible: false
                currencyType: 10
                shopButtonName: "soloGemsShop"
                width: 170
                height: 58
            }
        }

        Column {
            id: header

            width: parent.width
            spacing: 12

            Item {
                width: parent.width
                height: 150

                Rectangle {
                    anchors.centerIn: emblem
                    width: 170
                    height: 170
                    radius: width / 2
                    color: Theme.eventKinds.Solo.accent
                    opacity: 0.35
                }

                Picture {
                    id: emblem

                    objectName: "kindPicture"
                    anchors.centerIn: parent
                    width: 124
                    height: 124
                    name: Theme.eventKinds.Solo.picture
                }

                Chip {
                    id: newBadge

                    anchors.left: emblem.right
                    anchors.bottom: emblem.top
                    anchors.bottomMargin: -30
                    color: Theme.rose
                    textKey: "event_new_badge"
                    fontSize: Theme.textSmall
                }

                // What finishing the whole event pays.
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 48
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Picture {
                        id: prize

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96
                        height: 96
                        name: "chests/gold"
                    }

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textKey: "solo_grand_prize"
                        color: Theme.onDarkSoft
                        font.pixelSize: Theme.textSmall - 4
                    }
                }
            }

            TitleLabel {
                id: title

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.title
            }

            BodyLabel {
                id: description

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 96
                color: Theme.onDarkSoft
            }

            Rectangle {
                id: timer

                anchors.horizontalCenter: parent.horizontalCenter
                height: 58
                width: timerRow.implicitWidth + 44
                radius: height / 2
                color: Theme.chip

                Row {
                    id: timerRow

                    anchors.centerIn: parent
                    spacing: 10

                    Picture {
                        width: 32
                        height: 32
                        name: "⏱️"
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    NumberLabel {
                        id: timeLeft

                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Flickable {
            id: scroll

            anchors.top: header.bottom
            anchors.topMargin: 20
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: holder.height + 40
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: holder

                anchors.horizontalCenter: parent.horizontalCenter
                width: 686
                spacing: 20
            }
        }

        Item {
            id: footer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            width: parent.width
            height: 130

            PrimaryButton {
                id: start

                objectName: "soloStart"
                anchors.centerIn: parent
                width: 480
                height: 120
                onClicked: root.PurchaseEventEntry()

                Row {
                    anchors.centerIn: parent
                    spacing: 18

                    Label {
                        textKey: "solo_start"
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge + 4
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Chip {
                        id: ticketFee

                        visible: false
                        icon: Theme.ticket
                        text: ticketFeeText.text
                        fontSize: Theme.text
                        anchors.verticalCenter: parent.verticalCenter

                        Label { id: ticketFeeText; visible: false }
                    }

                    Chip {
                        id: gemFee

                        visible: false
                        icon: "💎"
                        text: gemFeeText.text
                        fontSize: Theme.text
                        anchors.verticalCenter: parent.verticalCenter

                        Label { id: gemFeeText; visible: false }
                    }
                }
            }

            BodyLabel {
                id: tapHint

                visible: false
                anchors.centerIn: parent
                width: parent.width - 96
                textKey: "solo_tap_round_hint"
                color: Theme.onDark
            }
        }
    }

    Clip {
        name: "TimerLoop"

        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: timer; property: "opacity"; to: 0.8; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { target: timer; property: "opacity"; to: 1; duration: 1400; easing.type: Easing.InOutSine }
        }
    }

    Clip {
        name: "TimerFlash"

        SequentialAnimation {
            loops: Animation.Infinite
            ColorAnimation { target: timer; property: "color"; to: Theme.danger; duration: 300 }
            ColorAnimation { target: timer; property: "color"; to: Theme.chip; duration: 500 }
        }
    }
}
