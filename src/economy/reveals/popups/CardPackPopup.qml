import QtQuick
import Lettaro

// A card pack: it drops in, tears open into four face-up stacks, and the cards fly into the tile's cards above;
// the ones the tile no longer needs fly into the dust wallet.
CardPackPopup {
    id: root

    property color packFoil: "transparent"

    currentTile: tilePreview
    currentTileCards2D: shardRow
    rewardTileCards3D: stackRow
    cardPackLogoRenderer: sticker
    cardPackRenderer: packPicture
    openButton: openButton
    tileCardTweenRoot: flights
    dustWalletIconTransform: dustIcon
    currencyItem: dustWallet
    skipButtonAnimRoot: skipButton
    tileCard2DSimplePrefab: Component { TileCardSimple {} }
    designProgress: design
    afterOpenPackWaitTime: 1.9
    anchors.fill: parent

    Ground {
        id: dim

        anchors.fill: parent

        PointerArea {
            objectName: "dim"
            anchors.fill: parent
        }
    }

    Column {
        id: top

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        spacing: 28
        opacity: 0

        TileShowcase {
            id: tilePreview

            width: 176
            height: 190
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Chip {
            id: design

            objectName: "designProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
        }

        Row {
            id: shardRow

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Repeater {
                model: 4

                TileCard2D {
                    width: 150
                    height: 210
                }
            }
        }
    }

    Item {
        id: packArea

        width: parent.width
        height: 420
        y: top.y + top.height + (root.height - top.y - top.height - height - 200) / 2

        Item {
            id: pack

            width: 300
            height: 400
            anchors.centerIn: parent

            Area { tag: "areaCardPack" }

            Slab {
                anchors.fill: parent
                color: Theme.violet
                radius: Theme.radiusLarge
                lip: 14

                Rectangle {
                    width: parent.width
                    height: 46
                    y: 34
                    color: Qt.rgba(1, 1, 1, 0.22)
                }

                Picture {
                    id: packPicture

                    width: 180
                    height: 180
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 10

                    // The foil of the pack: a sheen of its tint.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 24
                        radius: 18
                        opacity: 0.4
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "transparent" }
                            GradientStop { position: 0.5; color: root.packFoil }
                            GradientStop { position: 1.0; color: "transparent" }
                        }
                    }
                }

                Picture {
                    id: sticker

                    width: 84
                    height: 84
                    x: parent.width - width - 18
                    y: parent.height - height - 30
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    textKey: "card_pack_title"
                    color: Theme.onDark
                    font.pixelSize: Theme.text
                }
            }
        }

        Row {
            id: stackRow

            anchors.centerIn: parent
            spacing: 28
            opacity: 0

            Repeater {
                model: 4

                TileCard3D {
                    width: 150
                    height: 210
                }
            }
        }
    }

    CurrencyCounter {
        id: dustWallet

        currencyType: 30
        showShopButton: false
        enableParticlesAndAudio: false
        x: parent.width - width - Theme.margin
        y: Theme.margin
        opacity: 0

        Item {
            id: dustIcon

            width: 72
            height: 72
        }
    }

    Item {
        id: flights

        anchors.fill: parent
    }

    Column {
        width: parent.width - 2 * Theme.margin * 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 2
        spacing: Theme.gap

        PrimaryButton {
            id: openButton

            objectName: "open"
            width: parent.width
            textKey: "card_pack_open"
            onClicked: root.OpenLootBox()
        }

        SecondaryButton {
            id: skipButton

            objectName: "skip"
            width: parent.width
            textKey: "card_pack_skip"
            onClicked: root.SkipSequence()
        }
    }

    Clip {
        name: "Open"

        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "TriggerAppear"

        Pop { target: pack; amount: 1.08 }
    }

    Clip {
        name: "Appear"

        ParallelAnimation {
            NumberAnimation { target: pack; property: "scale"; from: 0.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: pack; property: "rotation"; from: -14; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: pack; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
        }
    }

    Clip {
        name: "TriggerIdle"

        ScriptAction { script: { pack.scale = 1; pack.rotation = 0 } }
    }

    Clip {
        name: "TriggerOpen"

        SequentialAnimation {
            ScriptAction { script: { packPicture.visible = true } }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: pack; property: "rotation"; to: 6; duration: 70 }
                NumberAnimation { target: pack; property: "rotation"; to: -6; duration: 70 }
            }
            NumberAnimation { target: pack; property: "rotation"; to: 0; duration: 60 }
            NumberAnimation { target: pack; property: "scale"; to: 1.18; duration: 160; easing.type: Easing.OutQuad }
            ParallelAnimation {
                NumberAnimation { target: pack; property: "scale"; to: 1.6; duration: 260; easing.type: Easing.InQuad }
                NumberAnimation { target: pack; property: "opacity"; to: 0; duration: 260 }
                NumberAnimation { target: stackRow; property: "opacity"; to: 1; duration: 260 }
                NumberAnimation { target: top; property: "opacity"; to: 1; duration: Theme.slow }
                NumberAnimation { target: stackRow; property: "scale"; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }
        }
    }

    Clip {
        name: "TriggerDustWallet"

        ParallelAnimation {
            NumberAnimation { target: dustWallet; property: "opacity"; to: 1; duration: Theme.ease }
            NumberAnimation { target: dustWallet; property: "scale"; from: 0.5; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
}
