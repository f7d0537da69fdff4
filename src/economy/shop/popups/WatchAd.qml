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

            RewardIcon {
                id: reward

                anchors.horizontalCenter: parent.horizontalCenter
                size: 170
                useBigRewardSprites: true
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
