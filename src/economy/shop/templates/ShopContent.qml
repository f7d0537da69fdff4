import QtQuick
import Lettaro
import Templates

// The shop's sections, scrolling: the starter pack, the ad-free offer, the card stacks, the gem packs and, where
// the game shows them, the card packs and daily deals. The tab and the popup both show it.
ShopContainer {
    id: root

    /// Room left at the top, under the popup's close button.
    property real topRoom: 0

    gemContainer: gems
    shopItemPrefab: Component { ShopGemPack {} }
    starterPackBanner: starter
    starterPackHolder: starterHolder
    cardPacksGO: cardPacks
    dailyDealsGO: dailyDeals
    adFreeBanner: adFree
    adFreeHolder: adFreeHolder
    gemPackSprites: ["shop/gems_1", "shop/gems_2", "shop/gems_3", "shop/gems_4", "shop/gems_5", "shop/gems_6"]
    availabilityBanner: unavailable
    starterPurchasedSpacer: spacer
    gemPacksMadeAhead: gemsAhead

    Flickable {
        objectName: "shop_scroll"
        anchors.fill: parent
        contentHeight: column.height + root.topRoom + 64
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column

            y: root.topRoom + 32
            width: 686
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            Item {
                id: spacer

                width: 1
                height: 1
            }

            Item {
                id: starterHolder

                visible: false
                width: parent.width
                height: starter.height

                ShopSaleBanner { id: starter; visible: false }
            }

            Item {
                id: adFreeHolder

                visible: false
                width: parent.width
                height: adFree.height

                AdFreeOffer { id: adFree; visible: false }
            }

            ShopCardStacks {}

            ShopDailyDeals { id: dailyDeals }

            ShopCardPacks { id: cardPacks }

            Label {
                textKey: "shop_gems_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Slab {
                id: unavailable

                visible: false
                width: parent.width
                height: 120
                color: Theme.chip
                radius: Theme.radius
                lip: 0

                Label {
                    anchors.fill: parent
                    anchors.margins: 24
                    textKey: "shop_store_unavailable"
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall
                }
            }

            Column {
                id: gems

                width: parent.width
                spacing: 28

                // A pack for each picture, with it, made with the shop rather than in the frame that lists them.
                RowsAhead {
                    id: gemsAhead

                    visible: false
                    count: 6
                    row: Component {
                        ShopGemPack {
                            property int index

                            visible: false
                            packPicture: "shop/gems_" + (index + 1)
                        }
                    }
                }
            }
        }
    }
}
