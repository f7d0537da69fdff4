import QtQuick
import Lettaro
import Templates

// The anniversary's reward: one of the two anniversary tiles, which the player may use at once.
SeasonalRewardBrennBirthdayPopup {
    id: root

    titleText: titleHolder
    descriptionText: description
    tileItem: tile
    goldTileObject: gold
    cakeTileObject: cake
    anchors.fill: parent

    PopupFrame {
        id: frame

        title: titleHolder.text
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 220

                EquippedTile {
                    id: tile

                    spins: false
                    width: 200
                    height: 200
                    anchors.centerIn: parent
                }

                Picture {
                    id: gold

                    name: "🏅"
                    width: 90
                    height: 90
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    anchors.top: parent.top
                }

                Picture {
                    id: cake

                    visible: false
                    name: "🎂"
                    width: 90
                    height: 90
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    anchors.top: parent.top
                }
            }

            BodyLabel {
                id: description

                width: parent.width
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "equipSeasonalTile"
                width: parent.width
                textKey: "seasonal_reward_equip"
                onClicked: root.EquipTileAndDismiss()
            }

            SecondaryButton {
                objectName: "claimSeasonalReward"
                width: parent.width
                textKey: "seasonal_reward_claim"
                onClicked: root.DismissPopup()
            }
        }
    }

    // The title's text, which the ribbon shows.
    Label {
        id: titleHolder

        visible: false
    }
}
