import QtQuick
import Lettaro
import Templates

// The classic home page: the player's matches and challenges and the recent opponents to play again, or a word on
// how to start a match; the play button below them.
HomeView {
    id: root

    objectName: "HomePageClassic"
    viewType: 3
    yourGamesContainer: lists.matchesContainer
    emptyListExplanation: empty
    startNewGameButton: play

    Flickable {
        id: page

        objectName: "homeLists"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: play.top
        anchors.bottomMargin: 24
        contentHeight: lists.height + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        pressDelay: 0
        clip: true

        HomeMatchLists {
            id: lists

            y: 28
            width: page.width
        }

        BodyLabel {
            id: empty

            x: 2 * Theme.margin
            y: 230
            width: page.width - 4 * Theme.margin
            textKey: "your_games_empty"
            color: Theme.onDarkSoft
        }
    }

    PrimaryButton {
        id: play

        objectName: "play"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: 450
        textKey: "home_play"
    }
}
