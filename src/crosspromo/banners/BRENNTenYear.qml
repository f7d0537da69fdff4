import QtQuick
import Lettaro

// The home carousel's banner of our anniversary's cross-promotion.
TenYrBanner {
    id: root

    objectName: "TenYrBanner"
    tintImage: tint
    width: 686
    height: 200

    CrossPromoBannerFace {
        anchors.fill: parent
        accent: Theme.accent
        picture: "🎂"
        titleKey: "banner_ten_years_title"
        bodyKey: "banner_ten_years_body"
        onTapped: root.OnClick()
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
