import QtQuick
import Lettaro
import Templates

// What tiles are, for a player who owns a first one.
TilesOverview {
    id: root

    closeBtn: closeRelay
    okButton: ok
    title: heading
    anchors.fill: parent

    // The frame's close button, as a button.
    Item {
        id: closeRelay

        signal clicked
    }

    PopupFrame {
        id: frame

        onCloseClicked: closeRelay.clicked()

        Column {
            width: parent.width
            spacing: Theme.gap

            MultiTextTitle {
                id: heading

                width: parent.width
                height: 64

                TitleLabel {
                    width: parent.width
                    color: Theme.ink
                }
            }

            EquippedTile {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170
                height: 170
            }

            Repeater {
                model: ["tiles_overview_1", "tiles_overview_2", "tiles_overview_3"]

                Row {
                    width: parent.width
                    spacing: 16

                    Picture {
                        width: 48
                        height: 48
                        name: ["🎨", "🃏", "✅"][index]
                    }

                    BodyLabel {
                        width: parent.width - 64
                        textKey: modelData
                        font.pixelSize: Theme.text
                    }
                }
            }

            PrimaryButton {
                id: ok

                objectName: "ok"
                width: parent.width
                textKey: "tiles_overview_ok"
            }
        }
    }
}
