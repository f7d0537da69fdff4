import QtQuick
import Lettaro
import Templates

// One card-pack offer: the pack turning slowly, or the box's picture, its amount and name, its price and an info
// button.
ShopBundle {
    id: root

    cardPackHolder: pack
    bundleImage: boxPicture
    bundleHolder: boxHolder
    productDescriptionText: description
    infoButton: info
    buyBtn: buy
    costText: buy
    currencyIconImage: buy
    animator: spin
    spinStartOffset: 0
    width: 212
    height: 380

    // The pack's idle spin; neighbouring packs start it out of step.
    Node {
        id: spin

        property real phase: 0
        property real cycle: 0

        Clip {
            name: "CardPack_IdleSpin"

            NumberAnimation { target: spin; property: "cycle"; from: 0; to: 1; duration: 4800; loops: Animation.Infinite }
        }
    }

    Panel {
        anchors.fill: parent

        Item {
            id: pack

            property string sticker
            property string picture: "cards/epic"
            // The pack's foil: a sheen of its tint that sweeps across it.
            property color foil: "transparent"

            width: 130
            height: 160
            y: 22
            anchors.horizontalCenter: parent.horizontalCenter

            ShopItemCardPack {
                id: marker

                anchors.fill: parent
            }

            Picture {
                anchors.fill: parent
                name: pack.picture

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 10
                    radius: 14
                    opacity: 0.45
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 0.5; color: pack.foil }
                        GradientStop { position: 1.0; color: "transparent" }
                    }
                }

                // The themed set's sticker on the pack's face.
                Rectangle {
                    visible: pack.sticker !== ""
                    width: 64
                    height: 64
                    radius: 32
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 18
                    color: Theme.panel
                    border.width: 3
                    border.color: Theme.gold

                    Picture {
                        objectName: "sticker"
                        anchors.fill: parent
                        anchors.margins: 10
                        name: pack.sticker
                    }
                }

                transform: Rotation {
                    origin.x: 65
                    axis { x: 0; y: 1; z: 0 }
                    angle: 14 * Math.sin(2 * Math.PI * (spin.cycle + spin.phase))
                }
            }
        }

        Item {
            id: boxHolder

            visible: false
            anchors.fill: pack

            Picture {
                id: boxPicture

                anchors.fill: parent
                name: "chests/gold"
            }
        }

        Label {
            id: description

            // The pack's name comes a word a line.
            y: 190
            x: 12
            width: parent.width - 24
            height: 78
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            lineHeight: 0.9
            font.pixelSize: Theme.textSmall - 4
        }

        PrimaryButton {
            id: buy

            property string name: "💎"

            objectName: "buy_card_pack"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            anchors.horizontalCenter: parent.horizontalCenter
            width: 172
            height: 80
            fontSize: Theme.text
            icon: name
            onClicked: root.PurchaseBundle()
        }

        IconButton {
            id: info

            objectName: "card_pack_info"
            x: parent.width - width - 8
            y: 8
            width: 56
            height: 56
            icon: "ℹ️"
            onClicked: root.ShowInfoPopup()
        }
    }
}
