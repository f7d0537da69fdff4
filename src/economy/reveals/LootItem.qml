import QtQuick
import Lettaro

// One reward rising from a chest: its picture and amount on a cream slab, a tile, or a card filling up.
LootboxRewardItem {
    id: root

    generalState: general
    shardState: shardBox
    image: picture
    desc: amount
    unitText: unit
    cardsText: cards
    tileItem: tile
    characterItem: character
    width: 240
    height: 240
    transformOrigin: Item.Center

    Item {
        id: body

        anchors.fill: parent

        Item {
            id: general

            anchors.fill: parent

            Slab {
                anchors.fill: parent
                color: Theme.panel
                lipColor: Theme.panelLip
                radius: Theme.radiusLarge
                lip: 12
            }

            Picture {
                id: picture

                width: parent.width * 0.55
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.1
            }

            TileShowcase {
                id: tile

                width: parent.width * 0.5
                height: width * 1.08
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.08
            }

            // The amount and what it is, on one line, made smaller where the two are too wide for the slab.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 26
                spacing: 14
                scale: Math.min(1, (parent.width - 24) / Math.max(1, implicitWidth))

                Label {
                    id: amount

                    objectName: "prizeAmount"
                    font.pixelSize: Theme.title
                }

                Label {
                    id: unit

                    objectName: "prizeName"
                    visible: text !== ""
                    font.pixelSize: Theme.title
                }
            }
        }

        Item {
            id: shardBox

            anchors.fill: parent

            Slab {
                anchors.fill: parent
                color: Theme.panel
                lipColor: Theme.panelLip
                radius: Theme.radiusLarge
                lip: 12
            }

            AlbumCharacter {
                id: character

                x: (parent.width - width) / 2
                y: 6
                width: 216
                height: 150
            }

            Label {
                id: cards

                objectName: "prizeCards"
                x: 12
                width: parent.width - 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                lineHeight: 0.9
                elide: Text.ElideRight
                font.pixelSize: 30
                font.bold: true
            }
        }
    }

    Clip {
        name: "LootItem_Emerge"

        ParallelAnimation {
            NumberAnimation { target: root; property: "scale"; from: 0.2; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 200 }
            NumberAnimation { target: body; property: "y"; from: 80; to: -60; duration: 450; easing.type: Easing.OutQuad }
        }
    }

    Clip {
        name: "LootItem_Float"

        SequentialAnimation {
            NumberAnimation { target: body; property: "y"; to: 0; duration: 300; easing.type: Easing.OutQuad }
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: body; property: "y"; to: -10; duration: 1100; easing.type: Easing.InOutSine }
                NumberAnimation { target: body; property: "y"; to: 0; duration: 1100; easing.type: Easing.InOutSine }
            }
        }
    }

    Clip {
        name: "LootItem_Bloop"

        Pop { target: character; amount: 1.08 }
    }
}
