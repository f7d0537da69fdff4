import QtQuick
import Lettaro

// A leaderboard event's slide: the event on a coloured card with its countdown, the standings with the payout
// brackets among the rows, and the entry at the bottom: free, for tickets, for gems or for a video.
EventSlide {
    id: root

    property color accent: Theme.rose
    property string picture: "🏆"
    property int rowCount: 60
    property int panelCount: 8

    width: 750
    height: 1334
    startButtonTickets: playTickets
    startButtonGems: playGems
    startButtonRewardedVideo: playVideo
    titleText: title
    descriptionText: description
    timeRemainingText: countdownLabel
    entryFeeCoinsText: ticketCost
    entryFeeGemsText: gemCost
    entryFeeCoinsObject: ticketCostChip
    headerCoinsContainer: headerTickets
    headerGemsContainer: headerGems
    timeRemainingAnim: countdown
    newBanner: newBadge
    leaderboardScrollRect: scroll
    contentHolder: rows
    loadingSpinner: loading
    noLeaderboardObject: empty
    rowsHolder: rows
    noLeaderboardHolder: emptyRows

    SlideFrame {
        onSwiped: (movement) => root.OnBeginDrag(movement)

        // The wallet that the entry takes from.
        CurrencyCounter {
            id: headerTickets

            objectName: "slideTickets"
            visible: false
            currencyType: 1
            showShopButton: false
            x: parent.width - width - Theme.margin
            y: -104
            width: 170
            height: 64

            Area { tag: "areaEventSlideTickets" }
        }

        CurrencyCounter {
            id: headerGems

            objectName: "slideGems"
            visible: false
            currencyType: 10
            shopButtonName: "slideGemsShop"
            x: parent.width - width - Theme.margin
            y: -104
            width: 200
            height: 64
        }

        // The event.
        Slab {
            id: hero

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: 296
            color: root.accent
            radius: Theme.radiusLarge

            Label {
                id: title

                x: 36
                y: 30
                width: parent.width - 230
                color: Theme.onDark
                font.pixelSize: Theme.title
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textLarge
                font.bold: true
            }

            Label {
                id: description

                x: 36
                y: 102
                width: parent.width - 230
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }

            // Holds the countdown, which a finished event does without.
            Item {
                x: 36
                y: 214
                width: countdown.width
                height: countdown.height

                Node {
                    id: countdown

                    width: countdownChip.width
                    height: countdownChip.height

                    Rectangle {
                        id: countdownChip

                        height: 58
                        width: countdownChipRow.implicitWidth + 44
                        radius: 29
                        color: Qt.rgba(0, 0, 0, 0.22)

                        Row {
                            id: countdownChipRow

                            anchors.centerIn: parent
                            spacing: 10

                            Picture { name: "⏱️"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }

                            NumberLabel {
                                id: countdownLabel

                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.onDark
                                font.pixelSize: Theme.textSmall
                                font.bold: true
                            }
                        }
                    }

                    Clip {
                        name: "CountdownLoop"

                        NumberAnimation { target: countdownChip; property: "opacity"; to: 1; duration: Theme.ease }
                    }

                    Clip {
                        name: "CountdownFlash"

                        SequentialAnimation {
                            loops: Animation.Infinite

                            ColorAnimation { target: countdownChip; property: "color"; to: Theme.danger; duration: 500 }
                            ColorAnimation { target: countdownChip; property: "color"; to: Qt.rgba(0, 0, 0, 0.22); duration: 500 }
                        }
                    }
                }
            }

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 170
                height: 170
                objectName: "kindPicture"
                name: root.picture
            }

            Rectangle {
                id: newBadge

                visible: false
                anchors.right: parent.right
                anchors.rightMargin: 22
                y: -16
                width: newLabel.implicitWidth + 36
                height: 48
                radius: 24
                color: Theme.gold
                rotation: 6

                Label {
                    id: newLabel

                    anchors.centerIn: parent
                    textKey: "event_new_badge"
                    color: Theme.ink
                    font.pixelSize: Theme.textSmall
                    font.bold: true
                }
            }
        }

        // The standings.
        Flickable {
            id: scroll

            x: Theme.margin
            y: hero.height + 24
            width: parent.width - 2 * Theme.margin
            height: parent.height - y - (playTickets.visible || playGems.visible || playVideo.visible ? entry.height + 40 : 30)
            contentWidth: width
            contentHeight: Math.max(rows.visible ? rows.height : 0, empty.visible ? empty.height : 0)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: rows

                width: scroll.width
                visible: false

                PodiumRow {}
                PodiumRow {}
                PodiumRow {}

                Repeater {
                    model: root.rowCount

                    LeaderboardRow {}
                }

                Repeater {
                    model: root.panelCount

                    BracketPanel {}
                }
            }

            Column {
                id: empty

                width: scroll.width
                visible: false
                spacing: 12

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textKey: "event_slide_no_leaderboard"
                    color: Theme.onDark
                    font.pixelSize: Theme.text
                    topPadding: 12
                    bottomPadding: 12
                }

                Column {
                    id: emptyRows

                    width: parent.width

                    PodiumRow {}
                    PodiumRow {}
                    PodiumRow {}

                    Repeater {
                        model: root.panelCount

                        BracketPanel {}
                    }
                }
            }
        }

        Label {
            id: loading

            visible: false
            anchors.centerIn: scroll
            textKey: "event_slide_loading"
            color: Theme.onDarkSoft
            font.pixelSize: Theme.text
        }

        // The entry.
        Item {
            id: entry

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            width: parent.width
            height: 130

            PrimaryButton {
                id: playTickets

                property bool free: false

                objectName: "eventPlay"
                anchors.centerIn: parent
                width: 520
                height: 126
                radius: 56
                textKey: free ? "event_slide_play_free" : "event_slide_play"
                fontSize: Theme.title

                Chip {
                    id: ticketCostChip

                    visible: false
                    anchors.right: parent.right
                    anchors.rightMargin: 26
                    anchors.verticalCenter: parent.verticalCenter
                    icon: Theme.ticket
                    text: ticketCost.text
                    height: 58

                    Label { id: ticketCost; visible: false }
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Button {
                    id: playGems

                    objectName: "eventPlayGems"
                    visible: false
                    width: 330
                    height: 126
                    radius: 56
                    color: Theme.violet
                    icon: "💎"
                    text: gemCost.text
                    fontSize: Theme.title

                    Label { id: gemCost; visible: false }
                }

                Button {
                    id: playVideo

                    objectName: "eventPlayVideo"
                    visible: false
                    width: 330
                    height: 126
                    radius: 56
                    color: Theme.accent
                    icon: "🎬"
                    textKey: "event_slide_watch_video"
                    fontSize: Theme.text
                }
            }
        }
    }
}
