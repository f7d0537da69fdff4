import QtQuick
import Lettaro
import Templates

// The journey is done: its final reward in the theme's colours, paid on continue.
JourneysCompletedPopup {
    id: root

    descriptionText: message
    continueButton: frame.continueButton
    rewardImage: chest
    tileItem: tile
    cardPackObject: pack
    cardPackFoilRenderer: packPicture
    icon: themeIcon
    topBar: themeColour
    anchors.fill: parent

    // The theme's colour, which the frame's glow takes.
    Item {
        id: themeColour

        property color color: Theme.go
    }

    ChallengeCompleteFrame {
        id: frame

        picture: "🏆"
        glow: themeColour.color
        onContinueClicked: root.ContinueClick()

        BodyLabel {
            id: message

            width: parent.width
            font.pixelSize: Theme.text
        }

        Item {
            width: parent.width
            height: 170

            Picture {
                id: chest

                visible: false
                name: "chests/gold"
                width: 160
                height: 160
                anchors.centerIn: parent
            }

            Item {
                id: pack

                visible: false
                anchors.fill: parent

                Picture {
                    id: packPicture

                    name: "cards/rare"
                    width: 150
                    height: 150
                    anchors.centerIn: parent
                }
            }

            TilePreview {
                id: tile

                visible: false
                width: 128
                height: 140
                anchors.centerIn: parent
                rotation: -6
            }

            Picture {
                id: themeIcon

                width: 72
                height: 72
                x: parent.width - width - 10
                y: 0
                rotation: 12
            }
        }
    }
}
