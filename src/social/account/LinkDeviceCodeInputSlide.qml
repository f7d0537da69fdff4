import QtQuick
import Lettaro

// Typing the account code shown on the other device.
LinkDeviceCodeInput {
    id: root

    anchors.fill: parent
    enterCodeInputField: field
    confirmCodeButton: confirm

    SlideFrame {
        titleKey: "syncing_enter_code"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            spacing: 36
            topPadding: 40

            BodyLabel {
                color: Theme.onDark
                width: parent.width
                textKey: "syncing_enter_code_description"
            }

            InputField {
                id: field

                objectName: "codeField"
                width: parent.width
                placeholderKey: "syncing_code_placeholder"
                input.inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                onTextChanged: root.OnCodeInput(text)
            }

            PrimaryButton {
                id: confirm

                objectName: "confirmCode"
                width: parent.width
                textKey: "notification_popup_confirm"
                onClicked: root.ConfirmCodeClicked()
            }
        }
    }
}
