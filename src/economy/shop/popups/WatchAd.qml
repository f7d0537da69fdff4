import QtQuick
import Lettaro
import Templates

// A small reward for watching a video.
IncentivisedAdPopup {
    id: root

    rewardItem: reward
    watchAdButton: watch
    closeButtons: [noThanks]
    title: titleText
    bodyText: body
    anchors.fill: parent

    PopupFrame {
        id: frame

        title: titleText.text
        onCloseClicked: root.ClosePopup()
        onDimClicked: root.ClosePopup()

        Column {
            width: parent.width
            spacing: 30

            Label {
                id: titleText

                visible: false
                textKey: "watch_ad_title"
            }

            Item {
                id: reward

                property int amount: 0
                property string icon: "🎁"

                width: parent.width
                height: 190

                Picture {
                    id: picture

                    name: reward.icon
                    width: 150
                    height: 150
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                Chip {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "+" + reward.amount
                    fontSize: Theme.textLarge
                }
            }

            BodyLabel {
                id: body

                width: parent.width
                textKey: "watch_ad_body"
            }

            PrimaryButton {
                id: watch

                objectName: "watch_ad"
                width: parent.width
                icon: "▶️"
                textKey: "watch_ad_button"
                onClicked: root.WatchAdClick()
            }

            SecondaryButton {
                id: noThanks

                objectName: "no_thanks"
                width: parent.width
                textKey: "watch_ad_no_thanks"
                onClicked: root.ClosePopup()
            }
        }
    }
}
