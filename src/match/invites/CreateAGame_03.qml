import QtQuick
import Lettaro

// The slide for a new match: an instant match now, or a turn-based match with a random opponent.
CreateGameSlide {
    id: root

    objectName: "CreateGameSlide"
    width: 750
    height: 1334
    scrollView: scroll
    instantGamesGroup: instantGroup
    classicGamesGroup: classicGroup

    SlideFrame {
        titleKey: "create_game_title"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Flickable {
            id: scroll

            anchors.fill: parent
            contentHeight: groups.height + 80
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            pressDelay: 0

            Column {
                id: groups

                x: Theme.margin + 8
                y: 20
                width: parent.width - 2 * x
                spacing: 48

                Column {
                    id: instantGroup

                    width: parent.width
                    spacing: 20

                    Label {
                        textKey: "create_game_instant_group"
                        color: Theme.onDarkSoft
                        font.pixelSize: Theme.text
                    }

                    CreateGameOption {
                        objectName: "instantMatch"
                        width: parent.width
                        color: Theme.go
                        picture: "⚡"
                        titleKey: "create_game_instant_title"
                        descriptionKey: "create_game_instant_desc"
                        onClicked: root.StartRandomRecordingMatchClick()
                    }
                }

                Column {
                    id: classicGroup

                    width: parent.width
                    spacing: 20

                    Label {
                        textKey: "create_game_classic_group"
                        color: Theme.onDarkSoft
                        font.pixelSize: Theme.text
                    }

                    CreateGameOption {
                        objectName: "randomMatch"
                        width: parent.width
                        color: Theme.sky
                        picture: "🎲"
                        titleKey: "create_game_random_title"
                        descriptionKey: "create_game_random_desc"
                        onClicked: root.StartRandomAsyncMatchClick()
                    }
                }
            }
        }
    }
}
