import QtQuick
import Lettaro
import Templates

// The card stacks of the shop, with the time to the next ones and the paid early refresh.
ShopCardStackController {
    id: root

    cardStackItemPrefab: Component { ShopCardStackItem {} }
    refreshTimeText: timer
    refreshButtonCostText: refresh
    layoutTransform: row
    loadingTile: loading
    refreshTimerRoot: timerRoot
    refreshPurchaseButton: refresh
    refreshPurchaseText: refreshLabel
    refreshedAlreadyText: refreshedAlready
    refreshBtn: refresh
    cardStacksMadeAhead: ahead
    width: 686
    height: column.height

    Column {
        id: column

        width: parent.width
        spacing: 18

        Item {
            width: parent.width
            height: 56

            Label {
                textKey: "shop_card_stacks_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                anchors.verticalCenter: parent.verticalCenter
            }

            Chip {
                id: timerRoot

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "⏳"
                text: timer.text

                Label {
                    id: timer

                    visible: false
                }
            }
        }

        Flow {
            id: row

            width: parent.width
            spacing: 25

            // As many as an offer holds, made with the shop rather than in the frame that shows them; a larger
            // offer makes the rest then.
            RowsAhead {
                id: ahead

                visible: false
                count: 6
                row: Component { ShopCardStackItem { visible: false } }
            }
        }

        Label {
            id: loading

            visible: false
            textKey: "shop_card_stacks_loading"
            color: Theme.onDarkSoft
        }

        Item {
            width: parent.width
            height: 84

            Label {
                id: refreshLabel

                textKey: "shop_card_stacks_refresh"
                color: Theme.onDark
                font.pixelSize: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }

            SecondaryButton {
                id: refresh

                objectName: "refresh_card_stacks"
                anchors.right: parent.right
                width: 200
                height: 80
                fontSize: Theme.text
                icon: "💎"
                onClicked: root.Button_PurchaseRefreshPressed()
            }

            Label {
                id: refreshedAlready

                visible: false
                width: parent.width
                textKey: "shop_card_stacks_refreshed_already"
                wrapMode: Text.WordWrap
                color: Theme.onDarkSoft
                font.pixelSize: Theme.textSmall
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
