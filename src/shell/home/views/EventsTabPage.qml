import QtQuick
import Lettaro
import Templates

// The events tab.
HomeTabView {
    objectName: "EventsView"
    viewType: 1

    // TODO(EventsView): fill this tab with the live, upcoming and finished events; the empty state stays for when there is nothing to show.
    TabEmptyState {
        picture: "🏆"
        titleKey: "events_empty_title"
        bodyKey: "events_empty_body"
    }
}
