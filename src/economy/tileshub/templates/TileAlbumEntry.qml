import QtQuick
import Lettaro
import Templates

// A tile being collected: the turning tile with its name and rarity, the player's cards against the four needed,
// and where to find more.
TileAlbumItem {
    id: root

    width: 702
    height: 330
    tileNameTitle: name
    tileItem: preview
    genericBackgroundObject: genericBackground
    themedBackgroundObject: themedBackground
    themedBackgroundGradient: themedBackground
    rarityIcon: rarity
    epicVfxObject: epicGlow
    animator: spin
    findCardsInGenericRoot: genericHint
    findCardsInThemedRoot: themedHint
    themedEventThumbnail: thumbnail
    progress: bar
    tileCards: [slot1.card, slot2.card, slot3.card, slot4.card]

    Slab {
        id: genericBackground

        anchors.fill: parent
        color: Theme.panel
        radius: Theme.radius
    }

    Rectangle {
        id: themedBackground

        property var colors: [Theme.panel, Theme.sunk]

        anchors.fill: parent
        radius: Theme.radius
        visible: false
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: themedBackground.colors[0] }
            GradientStop { position: 1; color: themedBackground.colors[themedBackground.colors.length - 1] }
        }
    }

    Picture {
        id: epicGlow

        x: preview.x - 30
        y: preview.y - 30
        width: preview.width + 60
        height: preview.height + 60
        name: "ui/glow"
        visible: false
    }

    Node {
        id: spin

        property real phase: 0
        property real cycle: 0

        Clip {
            name: "TilePack_IdleSpin"

            NumberAnimation { target: spin; property: "cycle"; from: 0; to: 1; duration: 6000; loops: Animation.Infinite }
        }
    }

    EquippedTile {
        id: preview

        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 160
        spins: false
        yRotation: 28 * Math.sin(2 * Math.PI * (spin.cycle + spin.phase))
    }

    Column {
        x: 236
        y: 28
        width: root.width - 236 - 32
        spacing: 12

        Row {
            spacing: 10

            Picture {
                id: rarity

                width: 36
                height: 36
                anchors.verticalCenter: parent.verticalCenter
            }

            Label {
                id: name

                width: 380
                color: Theme.ink
                font.pixelSize: Theme.text
                font.bold: true
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Row {
            spacing: 8

            // A card with the player's cards of it against those that fill it, as the card reads in the shop and
            // in a pack.
            component SmallCard: Item {
                property alias card: inner

                width: 72
                height: 112

                TileCardSimple {
                    id: inner

                    x: 6
                    scale: 0.4
                    transformOrigin: Item.TopLeft
                    tileProgressBar: count
                    completedImage: done
                }

                Picture {
                    id: done

                    name: "✅"
                    visible: false
                    width: 28
                    height: 28
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                }

                TileCardBar {
                    id: count

                    objectName: "cardCount"
                    width: parent.width
                    height: 28
                    anchors.bottom: parent.bottom
                }
            }

            SmallCard { id: slot1 }
            SmallCard { id: slot2 }
            SmallCard { id: slot3 }
            SmallCard { id: slot4 }
        }

        Item {
            id: bar

            property string progressText
            property real value: 0

            width: parent.width
            height: 44

            Bar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 250
                height: 30
                value: bar.value
                animated: false
            }

            Label {
                objectName: "designProgress"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 236
                horizontalAlignment: Text.AlignRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: bar.progressText
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                font.bold: true
            }
        }

        Label {
            id: genericHint

            width: parent.width
            textKey: "tiles_hub_find_cards_generic"
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
            wrapMode: Text.WordWrap
        }

        Row {
            id: themedHint

            spacing: 12
            visible: false

            Picture {
                id: thumbnail

                width: 52
                height: 52
                anchors.verticalCenter: parent.verticalCenter
            }

            Label {
                textKey: "tiles_hub_find_cards_themed"
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                anchors.verticalCenter: parent.verticalCenter
            }

            Button {
                objectName: "goToJourney"
                width: 120
                height: 64
                textKey: "tiles_hub_go_to_journey"
                fontSize: Theme.text
                onClicked: root.Button_GoToEvent()
            }
        }
    }

    PointerArea {
        objectName: "album"
        x: 0
        width: 220
        height: parent.height
        onTapped: root.Button_GoToTileAlbumScreen()
    }
}
