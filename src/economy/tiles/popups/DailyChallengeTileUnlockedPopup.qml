import QtQuick
import Lettaro

// The tile of a daily-challenge streak: the days count up under it, and a button puts it on the board.
DailyChallengeTileUnlockedPopupController {
    id: root

    tileName: nameLabel
    rariteIcon: rarity
    rewardTileItem: tile
    daysCount: days
    equipBtn: equip
    anchors.fill: parent

    PopupFrame {
        id: frame

        titleKey: "tile_unlocked"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "tile_unlocked_streak"
                color: Theme.inkSoft
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Picture {
                    name: "ui/calendar"
                    width: 64
                    height: 64
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: days

                    color: Theme.accent
                    font.pixelSize: Theme.huge
                }
            }

            TileShowcase {
                id: tile

                width: 200
                height: 216
                anchors.horizontalCenter: parent.horizontalCenter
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

            PrimaryButton {
                id: equip

                objectName: "equip"
                width: parent.width
                textKey: "tile_unlocked_equip"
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
        }
    }
}
