import QtQuick
import Lettaro
import Templates

// The events tab: the events running now, those about to start, and the finished leaderboards already collected.
EventPageEventView {
    id: root

    objectName: "EventsView"
    viewType: 1
    contentHolderTransform: column
    activeEventsTitle: activeTitle
    upcomingEventsTitle: upcomingSection
    upcomingHolder: upcomingColumn
    completedEventsTitle: completedTitle
    availabilityBanner: unavailable
    emptyState: empty
    highscoreCardPrefab: Component { HighscoreCard {} }
    totaliserCardPrefab: Component { TotaliserCard {} }
    showdownCardPrefab: Component { ShowdownCard {} }
    blitzCardPrefab: Component { BlitzCard {} }
    soloCardPrefab: Component { SoloCard {} }
    journeysCardPrefab: Component { JourneyCard {} }
    upcomingEventCardPrefab: Component { UpcomingBanner {} }

    component SectionTitle: Item {
        property string textKey

        width: parent ? parent.width : 0
        height: 84

        TitleLabel {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            textKey: parent.textKey
            font.pixelSize: Theme.textLarge
        }
    }

    Flickable {
        id: scroll

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 60
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 26
            visible: false

            SectionTitle { id: activeTitle; textKey: "events_tab_live" }

            Column {
                id: upcomingSection

                visible: false
                width: parent.width
                spacing: 6

                SectionTitle { textKey: "events_tab_upcoming" }

                Column {
                    id: upcomingColumn

                    width: parent.width
                    spacing: 6
                }
            }

            SectionTitle { id: completedTitle; textKey: "events_tab_finished"; visible: false }
        }
    }

    TabEmptyState {
        id: empty

        visible: false
        picture: "🏆"
        titleKey: "events_empty_title"
        bodyKey: "events_empty_body"
    }

    TabEmptyState {
        id: unavailable

        picture: "⏳"
        titleKey: "events_tab_waiting_title"
        bodyKey: "events_tab_waiting_body"
    }
}
