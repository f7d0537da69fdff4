import QtQuick
import Lettaro

// After a loss behind a checkpoint: keep the progress for gems, or go back to the checkpoint.
JourneysPurchaseReEntryPopup {
    id: root

    descriptionText: description
    gemCostText: cost
    keepProgressButton: keep
    loseProgressButton: lose
    anchors.fill: parent

    PopupFrame {
        closable: false
        titleKey: "journeys_reentry_title"

        Column {
            width: parent.width
            spacing: 28
            topPadding: 24

            Picture {
                name: "💔"
                width: 130
                height: 130
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BodyLabel {
                id: description

                width: parent.width
            }

            AccentButton {
                id: keep

                objectName: "keepProgress"
                width: parent.width
                onClicked: root.KeepProgress()

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Label {
                        textKey: "journeys_reentry_keep"
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Picture {
                        name: "💎"
                        width: 40
                        height: 40
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Label {
                        id: cost

                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            SecondaryButton {
                id: lose

                objectName: "loseProgress"
                width: parent.width
                textKey: "journeys_reentry_lose"
                onClicked: root.LoseProgress()
            }
        }
    }
}
