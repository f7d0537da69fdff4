import QtQuick
import Lettaro

// A lost daily-challenge streak, offered back for gems.
RecoverStreakPopupController {
    id: root

    reclaimButton: reclaim
    discardButton: discard
    daysString: days
    gemCost: cost
    anchors.fill: parent

    PopupFrame {
        id: frame

        titleKey: "daily_challenge_recover_title"
        onCloseClicked: root.EscapeClicked()

        Column {
            width: parent.width
            spacing: 30
            topPadding: 28

            Item {
                width: parent.width
                height: 190

                Picture {
                    id: flame

                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    name: "🔥"
                }

                Label {
                    id: days

                    anchors.centerIn: flame
                    anchors.verticalCenterOffset: 26
                    color: Theme.onDark
                    font.pixelSize: Theme.title + 8
                    style: Text.Outline
                    styleColor: Qt.rgba(0.55, 0.18, 0.02, 0.7)
                }
            }

            BodyLabel {
                width: parent.width
                textKey: "daily_challenge_recover_body"
                args: [days.text]
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                id: reclaim

                objectName: "reclaimStreak"
                width: parent.width
                onClicked: root.ReclaimStreak()

                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    Label {
                        textKey: "daily_challenge_recover_reclaim"
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Picture {
                        width: 44
                        height: 44
                        name: "💎"
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Label {
                        id: cost

                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            SecondaryButton {
                id: discard

                objectName: "discardStreak"
                width: parent.width
                textKey: "daily_challenge_recover_discard"
                fontSize: Theme.text
                onClicked: root.DiscardStreak()
            }
        }
    }
}
