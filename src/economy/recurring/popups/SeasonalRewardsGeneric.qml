import QtQuick
import Lettaro

// A seasonal gift: its title and words, and a button that opens it.
SeasonalRewardGenericPopup {
    id: root

    titleText: titleHolder
    descriptionText: description
    anchors.fill: parent

    PopupFrame {
        id: frame

        title: titleHolder.text
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                name: "🎁"
                width: 180
                height: 180
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BodyLabel {
                id: description

                width: parent.width
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "claimSeasonalReward"
                width: parent.width
                textKey: "seasonal_reward_claim"
                onClicked: root.DismissPopup()
            }
        }
    }

    // The title's text, which the ribbon shows.
    Label {
        id: titleHolder

        visible: false
    }
}
