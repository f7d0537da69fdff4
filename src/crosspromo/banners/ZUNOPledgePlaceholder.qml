import QtQuick
import Lettaro

// The home carousel's banner of the initiative's pledge.
ZUNOPledgeBanner {
    id: root

    objectName: "ZUNOPledgeBanner"
    tintImage: tint
    width: 686
    height: 200

    CrossPromoBannerFace {
        anchors.fill: parent
        accent: Theme.sky
        picture: "🌱"
        titleKey: "banner_pledge_title"
        bodyKey: "banner_pledge_body"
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
