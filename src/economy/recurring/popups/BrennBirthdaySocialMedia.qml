import QtQuick
import Lettaro

// The anniversary's invitation to follow the game on the social network.
BrennBirthdaySocialMediaPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "brenn_birthday_social_title"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                name: "📣"
                width: 160
                height: 160
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BodyLabel {
                width: parent.width
                textKey: "brenn_birthday_social_body"
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "followSocialPage"
                width: parent.width
                textKey: "brenn_birthday_social_follow"
                onClicked: root.GoToSocialPage()
            }
        }
    }
}
