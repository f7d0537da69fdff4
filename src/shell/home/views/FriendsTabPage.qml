import QtQuick
import Lettaro
import Templates

// The friends tab.
HomeTabView {
    objectName: "FriendsView"
    viewType: 4

    // TODO(FriendsView): fill this tab with the friends list, requests and the add-friend button; the empty state stays for when there is nothing to show.
    TabEmptyState {
        picture: "👥"
        titleKey: "friends_empty_title"
        bodyKey: "friends_empty_body"
    }
}
