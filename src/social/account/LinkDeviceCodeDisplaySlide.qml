import QtQuick
import Lettaro

// This device's account code, to type on the other device, and how long it stays valid.
LinkDeviceCodeDisplay {
    id: root

    anchors.fill: parent
    codeText: code
    timeStampText: validity

    SlideFrame {
        titleKey: "syncing_show_code"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            spacing: 36
            topPadding: 40

            BodyLabel {
                color: Theme.onDark
                width: parent.width
                textKey: "syncing_code_description"
            }

            Panel {
                width: parent.width
                height: 180

                TitleLabel {
                    id: code

                    objectName: "accountCode"
                    anchors.centerIn: parent
                    color: Theme.ink
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.textLarge + 26
                    font.letterSpacing: 6
                }
            }

            BodyLabel {
                id: validity

                color: Theme.onDark
                objectName: "codeValidity"
                width: parent.width
            }
        }
    }
}
