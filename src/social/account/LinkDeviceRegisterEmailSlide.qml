import QtQuick
import Lettaro

// Registering an e-mail address, so that the account code can be mailed to it later.
LinkDeviceRegisterEmail {
    id: root

    anchors.fill: parent
    setEmailInputField: field
    setEmailButton: confirm

    SlideFrame {
        titleKey: "syncing_register_email"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            spacing: 36
            topPadding: 40

            BodyLabel {
                color: Theme.onDark
                width: parent.width
                textKey: "syncing_register_email_description"
            }

            InputField {
                id: field

                objectName: "emailField"
                width: parent.width
                placeholderKey: "syncing_email_placeholder"
                input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onTextChanged: root.CheckForValidEmail(text)
            }

            PrimaryButton {
                id: confirm

                objectName: "setEmail"
                width: parent.width
                textKey: "syncing_save_email"
                onClicked: root.SetEmail()
            }
        }
    }
}
