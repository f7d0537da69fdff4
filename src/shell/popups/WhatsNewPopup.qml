import QtQuick
import Lettaro

// What the new release brings.
WhatsNewPopup {
    id: root

    multiTextTitle: banner.title
    descText: body
    bannerImage: picture
    anchors.fill: parent

    PopupFrame {
        id: frame

        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 40

            Picture {
                id: picture

                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 220
            }

            BodyLabel {
                id: body

                width: parent.width
            }

            PrimaryButton {
                objectName: "continue"
                width: parent.width
                textKey: "continue_button"
                onClicked: root.DismissPopup()
            }
        }
    }

    PopupBanner {
        id: banner

        parent: frame.card
        color: Theme.accent
        titleKey: "whats_new_title"
    }
}
