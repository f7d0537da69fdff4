import QtQuick
import Lettaro

// The game cannot reach the network.
OfflineErrorPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "offline_title"
        closable: false

        Column {
            width: parent.width
            spacing: 32
            topPadding: 24

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                name: "📡"
            }

            BodyLabel {
                width: parent.width
                textKey: "offline_description"
            }

            PrimaryButton {
                objectName: "continue"
                width: parent.width
                textKey: "continue_button"
                onClicked: root.DismissPopup()
            }
        }
    }
}
