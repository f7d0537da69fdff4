import QtQuick
import Lettaro

// The anniversary's greeting, before its gift.
BrennBirthdayIntroPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "brenn_birthday_intro_title"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                name: "🎉"
                width: 180
                height: 180
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BodyLabel {
                width: parent.width
                textKey: "brenn_birthday_intro_body"
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "openBirthdayGift"
                width: parent.width
                textKey: "brenn_birthday_intro_open"
                onClicked: root.DismissPopup()
            }
        }
    }
}
