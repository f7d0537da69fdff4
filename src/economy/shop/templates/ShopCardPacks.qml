import QtQuick
import Lettaro
import Templates

// The row of card-pack offers that the server sets.
Column {
    id: section

    width: 686
    spacing: 18

    Label {
        textKey: "shop_card_packs_title"
        color: Theme.onDark
        font.pixelSize: Theme.textLarge
    }

    ShopBundleController {
        width: parent.width
        height: row.height
        shopBundles: [first, second, third]

        Area { tag: "areaCardPackShopPanel" }

        Row {
            id: row

            spacing: 25

            ShopBundleTile { id: first; spinStartOffset: 0 }
            ShopBundleTile { id: second; spinStartOffset: 0.33 }
            ShopBundleTile { id: third; spinStartOffset: 0.66 }
        }
    }
}
