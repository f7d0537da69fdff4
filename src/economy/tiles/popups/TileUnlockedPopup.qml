import QtQuick
import Lettaro

// A tile just unlocked: it pops up with its four full cards, and a button puts it on the board.
TileUnlockedPopupController {
    id: root

    tileName: nameLabel
    rariteIcon: rarity
    rewardTileItem: tile
    anchors.fill: parent

    PopupFrame {
        id: frame

        titleKey: "tile_unlocked"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            TileShowcase {
                id: tile

                width: 200
                height: 216
                anchors.horizontalCenter: parent.horizontalCenter

                Area { tag: "areaUnlockedTileMesh" }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Picture {
                    id: rarity

                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: nameLabel

                    font.pixelSize: Theme.textLarge
                }
            }

            Row {
                id: cards

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Repeater {
                    model: 4

                    TileCard2D {
                        width: 130
                        height: 182
                        opacity: 1
                    }
                }
            }

            PrimaryButton {
                objectName: "equip"
                width: parent.width
                textKey: "tile_unlocked_equip"
                onClicked: root.EquipTileAndDismiss()
            }
        }
    }

    Clip {
        name: "UnlockRegular"

        SequentialAnimation {
            PauseAnimation { duration: Theme.ease }
            Pop { target: tile; amount: 1.25 }
        }
    }

    Clip {
        name: "UnlockTutorial"

        SequentialAnimation {
            PauseAnimation { duration: Theme.slow }
            Pop { target: tile; amount: 1.35 }
            Pop { target: cards; amount: 1.08 }
        }
    }
}
