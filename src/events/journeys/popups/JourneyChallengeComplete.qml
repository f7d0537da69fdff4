import QtQuick
import Lettaro
import Templates

// The journey is done: its final reward, in the theme's colours, paid on continue.
JourneysCompletedPopup {
    id: root

    messageText: message
    rewardImage: chest
    tileItem: tile
    cardPackObject: pack
    cardPackFoilRenderer: packPicture
    icon: themeIcon
    topBar: banner
    anchors.fill: parent

    PopupFrame {
        id: frame

        closable: false

        Column {
            width: parent.width
            spacing: 28
            topPadding: 70

            Item {
                width: parent.width
                height: 230

                Picture {
                    name: "✨"
                    width: 260
                    height: 260
                    anchors.centerIn: parent
                    opacity: 0.5
                }

                Picture {
                    id: chest

                    visible: false
                    name: "chests/gold"
                    width: 220
                    height: 220
                    anchors.centerIn: parent
                }

                Item {
                    id: pack

                    visible: false
                    anchors.fill: parent

                    Picture {
                        id: packPicture

                        name: "cards/rare"
                        width: 200
                        height: 200
                        anchors.centerIn: parent
                    }
                }

                Rectangle {
                    id: tile

                    property string tileName

                    visible: false
                    width: 180
                    height: 180
                    radius: 30
                    anchors.centerIn: parent
                    rotation: -6
                    color: Theme.tile
                    border.color: Theme.tileLip
                    border.width: 8

                    Picture {
                        anchors.centerIn: parent
                        name: "🎨"
                        width: 100
                        height: 100
                    }
                }

                Picture {
                    visible: !chest.visible && !pack.visible && !tile.visible
                    name: "🏆"
                    width: 200
                    height: 200
                    anchors.centerIn: parent
                }
            }

            BodyLabel {
                id: message

                width: parent.width
                font.pixelSize: Theme.textLarge
            }

            PrimaryButton {
                objectName: "journeyCompleteContinue"
                width: parent.width
                textKey: "journeys_collect_reward"
                onClicked: root.ContinueClick()
            }
        }
    }

    PopupBanner {
        id: banner

        parent: frame.card
        color: Theme.go
        titleKey: "journeys_complete_title"

        Picture {
            id: themeIcon

            width: 64
            height: 64
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
