import QtQuick
import Lettaro

// A question with two answers.
GenericYesNoPopup {
    id: root

    description: question
    errorTitleGO: errorBanner
    infoTitleGO: infoBanner
    errorTitle: errorBanner.title
    infoTitle: infoBanner.title
    confirmButtonText: confirm
    denyButtonText: deny
    denyButton: deny
    anchors.fill: parent

    PopupFrame {
        id: frame

        onCloseClicked: root.CloseClicked()

        Column {
            width: parent.width
            spacing: 36
            topPadding: 40

            BodyLabel {
                id: question

                width: parent.width
                font.pixelSize: Theme.text
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                SecondaryButton {
                    id: deny

                    objectName: "deny"
                    width: (parent.width - parent.spacing) / 2
                    fontSize: Theme.text + 4
                    onClicked: root.Deny()
                }

                PrimaryButton {
                    id: confirm

                    objectName: "confirm"
                    width: (parent.width - parent.spacing) / 2
                    fontSize: Theme.text + 4
                    onClicked: root.Confirm()
                }
            }
        }
    }

    PopupBanner {
        id: errorBanner

        parent: frame.card
        visible: false
        color: Theme.danger
        titleKey: "generic_error_title"
    }

    PopupBanner {
        id: infoBanner

        parent: frame.card
        color: Theme.accent
        titleKey: "generic_question_title"
    }
}
