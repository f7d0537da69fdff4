import QtQuick
import Lettaro

// The home carousel's banner of the initiative's cross-promotion.
ZUNOCrossPromoBanner {
    id: root

    objectName: "ZUNOCrossPromoBanner"
    tintImage: tint
    width: 686
    height: 200

    CrossPromoBannerFace {
        anchors.fill: parent
        accent: Theme.tripleLetter
        picture: "🌍"
        titleKey: "banner_zuno_xpromo_title"
        bodyKey: "banner_zuno_xpromo_body"
        onTapped: root.Tapped()
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
