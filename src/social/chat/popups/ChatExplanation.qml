import QtQuick
import Lettaro

// The level at which chat opens.
ChatExplanationPopup02 {
    id: root

    anchors.fill: parent
    descriptionText: description

    PopupFrame {
        titleKey: "chat_checklist_title"
        onCloseClicked: root.OkPressed()
        onDimClicked: root.OkPressed()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 24

            BodyLabel {
                id: description

                width: parent.width
            }

            PrimaryButton {
                objectName: "chatExplanationOk"
                width: parent.width
                textKey: "chat_ok"
                onClicked: root.OkPressed()
            }
        }
    }
}
