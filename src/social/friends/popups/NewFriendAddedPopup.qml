import QtQuick
import Lettaro

// A player just followed: play them now?
NewFriendAddedPopupScript {
    id: root

    anchors.fill: parent
    descText: description

    PopupFrame {
        onCloseClicked: root.ClickNo()
        onDimClicked: root.ClickNo()

        Column {
            width: parent.width
            spacing: 30

            PopupBanner {
                titleKey: "added_favourite_title"
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                name: "🤝"
            }

            BodyLabel {
                id: description

                width: parent.width
                font.pixelSize: Theme.text
                textFormat: Text.PlainText
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                SecondaryButton {
                    objectName: "newFriendLater"
                    width: (parent.width - parent.spacing) / 2
                    textKey: "added_favourite_later"
                    onClicked: root.ClickNo()
                }

                PrimaryButton {
                    objectName: "newFriendPlay"
                    width: (parent.width - parent.spacing) / 2
                    textKey: "added_favourite_play_now"
                    onClicked: root.ClickYes()
                }
            }
        }
    }
}
