import QtQuick
import Lettaro

// A wallet on a dark pill: the currency's icon, the balance and a green plus that opens the shop. It swells when
// the first flying icon lands and pulses as the count runs up.
CurrencyItem {
    id: root

    property bool showShopButton: true
    property string shopButtonName: "currency_shop"

    iconImg: icon
    amountTxt: amountLabel
    shopButton: showShopButton ? plus : null
    particleTarget: icon
    width: 230
    height: 72

    Rectangle {
        id: pill

        anchors.fill: parent
        anchors.leftMargin: 28
        radius: height / 2
        color: Theme.chip

        Label {
            id: amountLabel

            anchors.verticalCenter: parent.verticalCenter
            x: icon.width - parent.anchors.leftMargin + 2
            width: parent.width - x - (plus.visible ? plus.width + 6 : 16)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onDark
            font.pixelSize: Theme.text
            // A long balance shrinks to fit rather than being cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall - 8
        }
    }

    Picture {
        id: icon

        width: Math.min(72, root.height + 6)
        height: width
        anchors.verticalCenter: parent.verticalCenter
    }

    TargetParticleImpactFx {
        id: impact

        impactParticles: sparks
        anchors.fill: icon

        Item {
            id: sparks

            property int count: 5

            anchors.centerIn: parent
            opacity: 0

            Repeater {
                model: sparks.count

                Rectangle {
                    required property int index

                    width: 12
                    height: 12
                    radius: 6
                    color: Theme.gold
                    x: Math.cos(index * 2 * Math.PI / sparks.count) * 46 - 6
                    y: Math.sin(index * 2 * Math.PI / sparks.count) * 46 - 6
                }
            }

            Clip {
                name: "Burst"

                ParallelAnimation {
                    NumberAnimation { target: sparks; property: "scale"; from: 0.2; to: 1; duration: 280; easing.type: Easing.OutQuad }
                    SequentialAnimation {
                        NumberAnimation { target: sparks; property: "opacity"; from: 0; to: 1; duration: 60 }
                        NumberAnimation { target: sparks; property: "opacity"; to: 0; duration: 260 }
                    }
                }
            }
        }
    }

    IconButton {
        id: plus

        objectName: root.shopButtonName
        visible: root.showShopButton
        icon: "➕"
        color: Theme.go
        width: Math.min(60, root.height - 8)
        height: width
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        onClicked: if (!root.customButtonFunctionality) root.ShopClicked()
    }

    Clip {
        name: "PreUpdate"

        Pop { target: icon; amount: 1.12 }
    }

    Clip {
        name: "PostUpdate"

        SequentialAnimation {
            ScriptAction { script: impact.PlayImpactFx() }
            Pop { target: icon; amount: 1.3 }
            Pop { target: pill; amount: 1.06 }
        }
    }

    Clip {
        name: "Idle"

        NumberAnimation { target: icon; property: "scale"; to: 1; duration: Theme.press }
    }
}
