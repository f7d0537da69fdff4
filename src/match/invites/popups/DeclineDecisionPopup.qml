import QtQuick
import Lettaro

// Decline a received challenge, or decline it and block the player who sent it.
DeclineDecisionPopupScript {
    id: root

    anchors.fill: parent
    descText: body
    closeBtn: closer
    declineBtn: decline
    declineAndBlockBtn: block

    PopupFrame {
        id: frame

        titleKey: "decline_challenge_popup_title"
        closable: false
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 12

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
                name: "🤔"
            }

            BodyLabel {
                id: body

                width: parent.width
                textFormat: Text.PlainText
                font.pixelSize: Theme.text
            }

            SecondaryButton {
                id: decline

                objectName: "decline"
                width: parent.width
                fontSize: Theme.text + 4
                textKey: "decline_challenge_decline"
            }

            DangerButton {
                id: block

                objectName: "declineAndBlock"
                width: parent.width
                fontSize: Theme.text + 4
                textKey: "decline_challenge_decline_block"
            }
        }

        IconButton {
            id: closer

            objectName: "close"
            parent: frame.card
            icon: "ui/close"
            color: Theme.violet
            width: 80
            height: 80
            x: parent.width - width * 0.8
            y: -height * 0.2
            sound: "PopupClose"
        }
    }
}
