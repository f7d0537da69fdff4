import QtQuick
import Lettaro

// The cross-promotion's module: a dim that takes every press while a unit shows, and the units, each named after
// its kind. The module moves the container above the game.
CrossPromoModule {
    id: root

    eventSystem: blocker
    container: holder

    Item {
        id: holder

        width: 750
        height: 1334

        Rectangle {
            id: blocker

            objectName: "crossPromoBlocker"
            anchors.fill: parent
            color: Theme.dim

            PointerArea {
                anchors.fill: parent
            }
        }

        Interstitial {
            id: interstitial

            objectName: "Interstitial"
            anchors.fill: parent
            overlayImage: overlay
            creativeImage: creative
            closeButton: close
            ctaButton: cta
            ctaButtonText: ctaLabel
            titleText: title
            descriptionText: description

            Item {
                id: card

                width: 640
                height: 1000
                anchors.centerIn: parent

                Panel {
                    anchors.fill: parent
                }

                Rectangle {
                    id: pictureFrame

                    x: 24
                    y: 24
                    width: parent.width - 48
                    height: 560
                    radius: Theme.radius
                    color: Theme.violet
                    clip: true

                    Image {
                        id: creative

                        objectName: "crossPromoCreative"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        cache: false
                        asynchronous: false
                        source: ""
                    }

                    Image {
                        id: overlay

                        objectName: "crossPromoOverlay"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        cache: false
                        asynchronous: false
                        source: ""
                    }
                }

                Column {
                    y: 24 + 560 + 32
                    x: 48
                    width: parent.width - 96
                    spacing: 18

                    Label {
                        id: title

                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.ink
                        font.pixelSize: Theme.title
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textLarge
                        textFormat: Text.PlainText
                    }

                    Label {
                        id: description

                        width: parent.width
                        height: 130
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        maximumLineCount: 3
                        color: Theme.inkSoft
                        font.pixelSize: Theme.text
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                }

                PrimaryButton {
                    id: cta

                    objectName: "crossPromoCta"
                    width: parent.width - 96
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 40
                    onClicked: interstitial.CallToAction()

                    Label {
                        id: ctaLabel

                        anchors.centerIn: parent
                        width: parent.width - 48
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.text
                        textFormat: Text.PlainText
                    }
                }

                IconButton {
                    id: close

                    objectName: "crossPromoClose"
                    icon: "ui/close"
                    width: 80
                    height: 80
                    x: parent.width - width * 0.8
                    y: -height * 0.2
                    sound: "PopupClose"
                    onClicked: interstitial.Dismiss()
                }
            }
        }
    }
}
