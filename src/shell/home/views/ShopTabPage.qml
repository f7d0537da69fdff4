import QtQuick
import Lettaro
import Templates

// The shop tab.
HomeTabView {
    objectName: "ShopView"
    viewType: 5

    // TODO(ShopView): fill this tab with its sale banners, packs and offers; the empty state stays for when there is nothing to show.
    TabEmptyState {
        picture: "🛍️"
        titleKey: "shop_empty_title"
        bodyKey: "shop_empty_body"
    }
}
