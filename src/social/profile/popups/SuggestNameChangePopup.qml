import QtQuick
import Lettaro

// Invites a guest to pick a name, for gems.
SuggestNameChangePopup {
    id: root

    anchors.fill: parent
    gemsAmountText: gems
    confirmNameChangeButton: confirm
    title: banner.title

    PopupFrame {
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 28

            PopupBanner {
                id: banner

                titleKey: "popup_suggest_name_title"
            }

            BodyLabel {
                width: parent.width
                textKey: "popup_suggest_name_description"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Picture {
                    width: 72
                    height: 72
                    name: "💎"
                }

                TitleLabel {
                    id: gems

                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                }
            }

            PrimaryButton {
                id: confirm

                objectName: "confirmNameChange"
                width: parent.width
                textKey: "popup_suggest_name_confirm"
            }
        }
    }
}
