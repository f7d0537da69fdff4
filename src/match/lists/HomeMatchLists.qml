import QtQuick
import Lettaro

// The home screen's two lists, each a row of tiles that scrolls sideways: the player's matches and challenges, then
// the recent opponents to play again. The rematch list shows only while it has tiles.
Column {
    id: lists

    property alias matchesContainer: matchesRow
    property alias rematchContainer: rematchRow

    spacing: 18

    Label {
        x: Theme.margin
        textKey: "home_your_matches"
        color: Theme.onDark
        font.pixelSize: Theme.textLarge
    }

    Flickable {
        id: matchesView

        objectName: "matchList"
        width: lists.width
        height: 470
        contentWidth: matchesRow.width + 2 * Theme.margin
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        pressDelay: 0

        Row {
            id: matchesRow

            x: Theme.margin
            y: 22
            spacing: Theme.gap
        }
    }

    Label {
        x: Theme.margin
        visible: rematchRow.children.length > 0
        textKey: "home_rematch_title"
        color: Theme.onDark
        font.pixelSize: Theme.textLarge
    }

    Flickable {
        id: rematchView

        objectName: "rematchList"
        visible: rematchRow.children.length > 0
        width: lists.width
        height: 460
        contentWidth: rematchRow.width + 2 * Theme.margin
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        pressDelay: 0

        Row {
            id: rematchRow

            x: Theme.margin
            y: 8
            spacing: Theme.gap
        }
    }

    MatchesTileHolder {
        objectName: "matchesTileHolder"
        tileItemContainer: matchesRow
        scrollView: matchesView
        startLocation: 0
        challengeTileItemPrefab: Component { ChallengeTile {} }
        activeGameTileItemPrefab: Component { ActiveGameTile {} }
    }

    RematchSuggestionTileHolder {
        objectName: "rematchTileHolder"
        tileItemContainer: rematchRow
        scrollView: rematchView
        startLocation: 0
        friendTileItemPrefab: Component { RematchTile {} }
    }
}
