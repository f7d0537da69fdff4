import QtQuick
import Lettaro

// Today's daily challenge is done: come back tomorrow.
DailyChallengeCompletePopupController {
    id: root

    continueBtn: ok
    anchors.fill: parent

    PopupFrame {
        titleKey: "daily_challenge_complete_title"
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 32
            topPadding: 28

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170
                height: 170
                name: "🌙"
            }

            BodyLabel {
                width: parent.width
                textKey: "daily_challenge_complete_body"
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                id: ok

                objectName: "continue"
                width: parent.width
                textKey: "continue_button"
                onClicked: root.DismissPopup()
            }
        }
    }
}
