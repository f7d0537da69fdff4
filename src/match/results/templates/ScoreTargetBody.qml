import QtQuick
import Lettaro

// The body of a score-target result: the round, the score against its target with the reached or missed mark,
// the rewards of the round and the offer of a second try.
Column {
    id: body

    property alias roundText: round
    property alias nameText: name
    property alias scoreText: score
    property alias targetTitleText: targetTitle
    property alias targetText: target
    property alias scores: scoreBlock
    property alias reached: reachedMark
    property alias missed: missedMark
    property alias rewardsObject: rewardsBlock
    property alias matchRewards: panel
    property alias reEntryButton: reEntry
    property alias reEntryTickets: ticketPrice
    property alias reEntryGems: gemPrice
    property alias reEntryTicketCost: ticketCost
    property alias reEntryGemsCost: gemCost

    signal reEntryClicked

    width: parent ? parent.width : 588
    spacing: Theme.gap

    Label {
        id: round

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.inkSoft
        font.pixelSize: Theme.text
    }

    Row {
        id: scoreBlock

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        Column {
            width: 250
            spacing: 4

            Label {
                id: name

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }

            NumberLabel {
                id: score

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "0"
                color: Theme.ink
                font.pixelSize: Theme.huge
            }
        }

        Column {
            width: 250
            spacing: 4

            Label {
                id: targetTitle

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }

            Item {
                width: parent.width
                height: score.height

                Label {
                    id: target

                    anchors.centerIn: parent
                    text: "0"
                    color: Theme.violet
                    font.pixelSize: Theme.huge
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 72

        Chip {
            id: reachedMark

            visible: false
            anchors.centerIn: parent
            color: Theme.go
            icon: "ui/tick"
            textKey: "outro_target_reached"
        }

        Chip {
            id: missedMark

            visible: false
            anchors.centerIn: parent
            color: Theme.danger
            icon: "✖️"
            textKey: "outro_target_missed"
        }
    }

    Item {
        id: rewardsBlock

        visible: false
        width: parent.width
        height: panel.height

        MatchRewardsPanel {
            id: panel

            width: parent.width
        }
    }

    AccentButton {
        id: reEntry

        objectName: "outro_retry"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        onClicked: body.reEntryClicked()

        Row {
            anchors.centerIn: parent
            spacing: 14

            Label {
                textKey: "outro_try_again"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Row {
                id: ticketPrice

                spacing: 6

                Picture {
                    name: Theme.ticket
                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: ticketCost

                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }
            }

            Row {
                id: gemPrice

                spacing: 6

                Picture {
                    name: "💎"
                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: gemCost

                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }
            }
        }
    }
}
