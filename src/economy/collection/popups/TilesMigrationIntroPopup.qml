import QtQuick
import Lettaro

// The welcome of a player whose albums became tiles.
TilesMigrationPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "tiles_migration_title"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                Repeater {
                    model: ["🍎", "🐳", "🦊", "🪐"]

                    LetterTile {
                        width: 110
                        height: 110

                        Picture {
                            anchors.centerIn: parent
                            width: 78
                            height: 78
                            name: modelData
                        }
                    }
                }
            }

            BodyLabel {
                width: parent.width
                textKey: "tiles_migration_body"
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "ok"
                width: parent.width
                textKey: "tiles_migration_ok"
                onClicked: root.DismissPopup()
            }
        }
    }
}
