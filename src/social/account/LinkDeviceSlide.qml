import QtQuick
import Lettaro

// The device-sync menu: the ways to move an account between devices.
LinkDeviceMenu {
    id: root

    anchors.fill: parent
    codeDisplayButton: codeDisplay
    codeInputButton: codeInput
    registerEmailButton: registerEmail
    recoverFromEmailButton: recoverFromEmail

    SlideFrame {
        titleKey: "syncing_title"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            spacing: 28
            topPadding: 24

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                name: "📲"
            }

            BodyLabel {
                color: Theme.onDark
                width: parent.width
                textKey: "syncing_description"
            }

            PrimaryButton {
                id: codeDisplay

                objectName: "codeDisplay"
                width: parent.width
                textKey: "syncing_show_code"
            }

            PrimaryButton {
                id: codeInput

                objectName: "codeInput"
                width: parent.width
                textKey: "syncing_enter_code"
            }

            SecondaryButton {
                id: registerEmail

                objectName: "registerEmail"
                width: parent.width
                textKey: "syncing_register_email"
            }

            SecondaryButton {
                id: recoverFromEmail

                objectName: "recoverFromEmail"
                width: parent.width
                textKey: "syncing_recover_email"
            }
        }
    }
}
