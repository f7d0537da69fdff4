import QtQuick
import Lettaro

// A tile design just unlocked: the chest bursts open and the tile rises from it, with its name under the title.
UnlockableChestPopup {
    id: root

    rewardItem: tile
    lootboxCloseImage: closedChest
    lootboxedOpenImage: openChest
    title: title
    nameText: nameLabel
    anchors.fill: parent

    PopupFrame {
        id: frame

        closable: false
        cardHeight: 820

        Column {
            width: parent.width
            spacing: Theme.gap

            MultiTextTitle {
                id: title

                width: parent.width
                height: 64

                Label {
                    anchors.centerIn: parent
                    font.pixelSize: Theme.title
                }
            }

            Item {
                width: parent.width
                height: 420

                Picture {
                    id: openChest

                    width: 300
                    height: 300
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    opacity: 0
                }

                Picture {
                    id: closedChest

                    width: 300
                    height: 300
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                }

                TileShowcase {
                    id: tile

                    width: 200
                    height: 216
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 160
                    opacity: 0
                }
            }

            Label {
                id: nameLabel

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textLarge
            }

            PrimaryButton {
                objectName: "claim"
                width: parent.width
                textKey: "currency_chest_claim"
                onClicked: root.ClaimRewards()
            }
        }
    }

    Clip {
        name: "ChestOpen_01"

        SequentialAnimation {
            SequentialAnimation {
                loops: 2
                NumberAnimation { target: closedChest; property: "rotation"; to: 6; duration: 70 }
                NumberAnimation { target: closedChest; property: "rotation"; to: -6; duration: 70 }
            }
            NumberAnimation { target: closedChest; property: "rotation"; to: 0; duration: 50 }
            ParallelAnimation {
                NumberAnimation { target: closedChest; property: "opacity"; to: 0; duration: 120 }
                NumberAnimation { target: openChest; property: "opacity"; to: 1; duration: 120 }
            }
            ParallelAnimation {
                NumberAnimation { target: tile; property: "opacity"; to: 1; duration: Theme.ease }
                NumberAnimation { target: tile; property: "y"; from: 160; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: tile; property: "scale"; from: 0.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }
        }
    }
}
