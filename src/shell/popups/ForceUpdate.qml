import QtQuick
import Lettaro

// The game is too old for the server: the only way on is the store.
ForceUpdatePopup {
    id: root

    description: message
    anchors.fill: parent

    PopupFrame {
        titleKey: "force_update_title"
        closable: false

        Column {
            width: parent.width
            spacing: 32
            topPadding: 24

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                name: "🚀"
            }

            BodyLabel {
                id: message

                width: parent.width
            }

            PrimaryButton {
                objectName: "download"
                width: parent.width
                textKey: "download_button"
                onClicked: root.DownloadClick()
            }
        }
    }
}
