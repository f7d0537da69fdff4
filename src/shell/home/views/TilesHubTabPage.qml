import QtQuick
import Lettaro
import Templates

// The tiles tab.
HomeTabView {
    objectName: "TilesHubView"
    viewType: 7

    // TODO(TilesHubView): fill this tab with the collections, albums and themed sets; the empty state stays for when there is nothing to show.
    TabEmptyState {
        picture: "🎴"
        titleKey: "tiles_empty_title"
        bodyKey: "tiles_empty_body"
    }
}
