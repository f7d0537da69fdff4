import QtQuick
import Lettaro
import Templates

// The rewards tab.
HomeTabView {
    objectName: "RewardsView"
    viewType: 6

    // TODO(RewardsView): fill this tab with the daily gift, chests and level rewards; the empty state stays for when there is nothing to show.
    TabEmptyState {
        picture: "🎁"
        titleKey: "rewards_empty_title"
        bodyKey: "rewards_empty_body"
    }
}
