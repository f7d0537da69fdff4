import QtQuick
import Lettaro

// A challenge in another language than the player's board: play it all the same, or turn it down.
GameInDifferentLanguagePopup {
    id: root

    anchors.fill: parent
    textString: body
    continueButton: play
    closeButton: closer

    PopupFrame {
        id: frame

        titleKey: "language_mismatch_title"
        closable: false
        onDimClicked: root.DiscardGame()

        Column {
            width: parent.width
            spacing: 32
            topPadding: 12

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
                name: "🌍"
            }

            BodyLabel {
                id: body

                width: parent.width
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                id: play

                objectName: "playAnyway"
                width: parent.width
                fontSize: Theme.text + 4
                textKey: "language_mismatch_continue"
            }

            SecondaryButton {
                objectName: "declineGame"
                width: parent.width
                fontSize: Theme.text + 4
                textKey: "decline_challenge_decline"
                onClicked: root.DiscardGame()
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
