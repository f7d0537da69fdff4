import QtQuick
import Lettaro

// The gift that follows the welcome to tiles.
TilesMigrationAwardPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "tiles_migration_gift_title"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                name: "🎁"
            }

            BodyLabel {
                width: parent.width
                textKey: "tiles_migration_gift_body"
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "ok"
                width: parent.width
                textKey: "tiles_migration_gift_ok"
                onClicked: root.DismissPopup()
            }
        }
    }
}
