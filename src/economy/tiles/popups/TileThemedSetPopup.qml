import QtQuick
import Lettaro

// The four tiles of a themed set on the set's colours; tap one to see its cards.
TileThemedSetPopupController {
    id: root

    descAvailable: available
    descComingSoon: comingSoon
    findInTitle: findTitle
    findInDesc: findDesc
    cardPackStickerRenderer: sticker
    headerImage: header
    backgroundGradient: gradient
    anchors.fill: parent

    property string setName

    PopupFrame {
        id: frame

        title: root.setName
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 780

                SetGradient {
                    id: gradient

                    anchors.fill: parent
                }

                Picture {
                    id: header

                    width: 96
                    height: 96
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                }

                Grid {
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 28
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 124

                    Repeater {
                        model: 4

                        TileSetButton {
                            width: 264
                            height: 280
                        }
                    }
                }
            }

            Column {
                id: available

                width: parent.width
                spacing: 8
                visible: false

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Picture {
                        id: sticker

                        width: 48
                        height: 48
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Label {
                        id: findTitle

                        font.pixelSize: Theme.textLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                BodyLabel {
                    id: findDesc

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                }

                PrimaryButton {
                    objectName: "go_to_event"
                    width: parent.width
                    textKey: "tile_album_go_to_event"
                    onClicked: root.Button_GoToEvent()
                }
            }

            Label {
                id: comingSoon

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textKey: "tile_themed_set_coming_soon"
                color: Theme.inkSoft
                visible: false
            }
        }
    }
}
