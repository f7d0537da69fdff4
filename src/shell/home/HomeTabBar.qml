import QtQuick
import QtQuick.Layouts
import Lettaro
import Templates

// The tab bar along the foot of the home screen. The chosen tab widens and lights up; its icon rises.
TabsScript {
    id: bar

    // The classic layout has no tiles hub tab.
    property bool classic: false

    height: 170
    rewardTile: classic ? null : tiles.equippedTile
    tabs: classic ? [shop, home, events, rewards, friends] : [shop, tiles, home, events, rewards, friends]

    Rectangle {
        anchors.fill: parent
        color: "#221B66"

        Rectangle {
            width: parent.width
            height: 3
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        HomeTab { id: shop; objectName: "ShopTab"; view: 5; iconName: "🛍️"; labelKey: "tab_shop"; badgeView: 5; areaTag: bar.classic ? "" : "areaShopTab" }
        HomeTab { id: tiles; objectName: "TilesTab"; view: 7; iconName: Theme.tileDesigns; labelKey: "tab_tiles"; badgeView: 6; showsEquippedTile: true; visible: !bar.classic }
        HomeTab { id: home; objectName: "HomeTab"; view: 3; iconName: "🏠"; labelKey: "tab_home"; badgeView: 3 }
        HomeTab { id: events; objectName: "EventsTab"; view: 1; iconName: "🏆"; labelKey: "tab_events"; badgeView: 2; areaTag: bar.classic ? "" : "areaEventsTab" }
        HomeTab { id: rewards; objectName: "RewardsTab"; view: 6; iconName: "🎁"; labelKey: "tab_rewards"; badgeView: 1; areaTag: bar.classic ? "" : "areaRewardsTab" }
        HomeTab { id: friends; objectName: "FriendsTab"; view: 4; iconName: "👥"; labelKey: "tab_friends"; badgeView: 4 }
    }
}
