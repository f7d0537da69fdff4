import QtQuick
import Lettaro

// Having the account code mailed to the registered address.
LinkDeviceRecoverFromEmail {
    id: root

    anchors.fill: parent
    recoverEmailInputField: field
    recoverEmailConfirmButton: confirm

    SlideFrame {
        titleKey: "syncing_recover_email"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            spacing: 36
            topPadding: 40

            BodyLabel {
                color: Theme.onDark
                width: parent.width
                textKey: "syncing_recover_email_description"
            }

            InputField {
                id: field

                objectName: "recoverEmailField"
                width: parent.width
                placeholderKey: "syncing_email_placeholder"
                input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onTextChanged: root.CheckEnableConfirmButton(text)
            }

            PrimaryButton {
                id: confirm

                objectName: "sendCode"
                width: parent.width
                textKey: "syncing_send_code"
                onClicked: root.OnRecoverEmailClick()
            }
        }
    }
}
