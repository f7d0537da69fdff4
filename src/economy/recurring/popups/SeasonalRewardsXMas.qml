import QtQuick
import Lettaro
import Templates

// A seasonal tile design: its preview, its words, and the choice of using it at once.
SeasonalRewardGenericTilePopup {
    id: root

    titleText: titleHolder
    descriptionText: description
    tileItem: tile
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

                Picture {
                    name: "🎄"
                    width: 120
                    height: 120
                    anchors.left: parent.left
                    anchors.leftMargin: 40
                    anchors.verticalCenter: parent.verticalCenter
                }

                EquippedTile {
                    id: tile

                    spins: false
                    width: 200
                    height: 200
                    anchors.centerIn: parent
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
