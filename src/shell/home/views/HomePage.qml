import QtQuick
import Lettaro

// The classic home page: the player's matches, or a word on how to start one.
HomeView {
    id: root

    objectName: "HomePageClassic"
    viewType: 3
    yourGamesContainer: games
    emptyListExplanation: empty
    startNewGameButton: play

    Column {
        id: games

        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.gap
    }

    BodyLabel {
        id: empty

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        textKey: "your_games_empty"
        color: Theme.onDarkSoft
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
