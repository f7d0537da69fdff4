import QtQuick
import Lettaro
import Templates

// The player's data: a copy of it, or its removal, each on a panel of its own over this one.
DataManagementWrapper {
    id: root

    property PrivacyManager privacyManager

    title: title
    description: description
    requestDataButton: requestButton
    removeDataButton: removeButton
    closeWrapperButton: closeButton
    requestDataView: requestPanel
    removeDataView: removePanel
    anchors.fill: parent

    // The game's ground: its gradient stands over the colour that the theme gives it.
    Ground {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        overlay: shade
    }

    // Nothing below the screen takes a press while it is up.
    PointerArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin - 40
        spacing: 30

        CentreLogo {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        CentreTitle {
            id: title

            objectName: "DataTitle"
            width: parent.width
        }

        CentreText {
            id: description

            objectName: "DataDescription"
            width: parent.width
        }

        // What is kept, and why: the privacy notice that ships with the game.
        CentreLink {
            objectName: "DataPrivacy"
            anchors.horizontalCenter: parent.horizontalCenter
            stringName: "privacy_link"
            address: "page:privacy"
        }

        CentreButton {
            id: requestButton

            objectName: "DataRequestCopy"
            width: parent.width
        }

        CentreButton {
            id: removeButton

            objectName: "DataRemove"
            width: parent.width
        }

        CentreButton {
            id: closeButton

            objectName: "DataClose"
            width: parent.width
        }
    }

    RequestDataView {
        id: requestPanel

        privacyManager: root.privacyManager
        title: requestTitle
        description: requestDescription
        status: requestStatus
        closeViewButton: requestClose
        emailInput: requestEmail
        sendEmailButton: requestSend
        anchors.fill: parent

        // The game's ground: its gradient stands over the colour that the theme gives it.
        Ground {
            id: requestShade

            anchors.fill: parent
        }

        OverlayBackground {
            overlay: requestShade
        }

        PointerArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 26

            CentreTitle {
                id: requestTitle

                objectName: "CopyTitle"
                width: parent.width
            }

            CentreText {
                id: requestDescription

                objectName: "CopyDescription"
                width: parent.width
            }

            CentreEmailInput {
                id: requestEmail

                objectName: "CopyEmail"
                width: parent.width
                onEdited: requestPanel.EmailChanged()
            }

            CentreStatusLine {
                id: requestStatus

                objectName: "CopyStatus"
                width: parent.width
            }

            CentreButton {
                id: requestSend

                objectName: "CopySend"
                kind: "go"
                width: parent.width
            }

            CentreButton {
                id: requestClose

                objectName: "CopyClose"
                width: parent.width
            }
        }
    }

    RemoveDataView {
        id: removePanel

        privacyManager: root.privacyManager
        title: removeTitle
        description: removeDescription
        status: removeStatus
        closeViewButton: removeClose
        removeDataButton: removeSend
        cancelRemoveDataButton: removeCancel
        emailToggle: removeToggle
        emailInput: removeEmail
        removeDataConfirmationView: confirmPanel
        anchors.fill: parent

        // The game's ground: its gradient stands over the colour that the theme gives it.
        Ground {
            id: removeShade

            anchors.fill: parent
        }

        OverlayBackground {
            overlay: removeShade
        }

        PointerArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 26

            CentreTitle {
                id: removeTitle

                objectName: "RemoveTitle"
                width: parent.width
            }

            CentreText {
                id: removeDescription

                objectName: "RemoveDescription"
                width: parent.width
            }

            CentreToggle {
                id: removeToggle

                objectName: "RemoveNotify"
                width: parent.width
            }

            CentreEmailInput {
                id: removeEmail

                objectName: "RemoveEmail"
                width: parent.width
                onEdited: removePanel.EmailChanged()
            }

            CentreStatusLine {
                id: removeStatus

                objectName: "RemoveStatus"
                width: parent.width
            }

            CentreButton {
                id: removeSend

                objectName: "RemoveSend"
                kind: "danger"
                width: parent.width
            }

            CentreButton {
                id: removeCancel

                objectName: "RemoveCancel"
                width: parent.width
            }

            CentreButton {
                id: removeClose

                objectName: "RemoveClose"
                width: parent.width
            }
        }
    }

    RemoveDataConfirmationView {
        id: confirmPanel

        privacyManager: root.privacyManager
        title: confirmTitle
        description: confirmDescription
        closeViewButton: confirmClose
        confirmButton: confirmYes
        cancelButton: confirmNo
        anchors.fill: parent

        // The game's ground: its gradient stands over the colour that the theme gives it.
        Ground {
            id: confirmShade

            anchors.fill: parent
        }

        OverlayBackground {
            overlay: confirmShade
        }

        PointerArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 26

            CentreTitle {
                id: confirmTitle

                objectName: "ConfirmTitle"
                width: parent.width
            }

            CentreText {
                id: confirmDescription

                objectName: "ConfirmDescription"
                width: parent.width
            }

            CentreButton {
                id: confirmYes

                objectName: "ConfirmRemove"
                kind: "danger"
                width: parent.width
            }

            CentreButton {
                id: confirmNo

                objectName: "ConfirmKeep"
                width: parent.width
            }

            CentreButton {
                id: confirmClose

                objectName: "ConfirmClose"
                width: parent.width
            }
        }
    }
}
