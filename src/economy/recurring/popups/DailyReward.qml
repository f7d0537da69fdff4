import QtQuick
import Lettaro
import Templates

// The daily gift: the five days with today's gift, the streak, the claim button and a video that doubles the gift.
DailyRewardPopup {
    id: root

    dayRow: days
    currentStreakText: streak
    continueBtn: claim
    doubleVideoRewardBtn: doubleBtn
    continueBtnText: claim
    anchors.fill: parent

    PopupFrame {
        titleKey: "daily_reward_title"
        closable: false

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Label {
                    textKey: "daily_reward_streak"
                    color: Theme.inkSoft
                    anchors.verticalCenter: parent.verticalCenter
                }

                Chip {
                    icon: "🔥"
                    text: streak.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Row {
                id: days

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                bottomPadding: 16

                DailyGiftDay { dayNumber: 1 }
                DailyGiftDay { dayNumber: 2 }
                DailyGiftDay { dayNumber: 3 }
                DailyGiftDay { dayNumber: 4 }
                DailyGiftDay { dayNumber: 5 }
            }

            BodyLabel {
                width: parent.width
                textKey: "daily_reward_body"
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }

            AccentButton {
                id: doubleBtn

                objectName: "doubleDailyReward"
                width: parent.width
                icon: "🎬"
                textKey: "daily_reward_double"
                onClicked: root.Button_DoubleDailyRewardClick()
            }

            PrimaryButton {
                id: claim

                objectName: "claimDailyReward"
                width: parent.width
                onClicked: root.TryClaimAndDismiss()
            }
        }
    }

    // The streak's number, which the chip shows.
    Label {
        id: streak

        visible: false
    }
}
