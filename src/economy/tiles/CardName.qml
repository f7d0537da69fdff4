import QtQuick
import Lettaro

// A card's name on a pale strip across its face, so that it reads on every rarity's colour and stays clear of the
// card's picture above it.
Rectangle {
    id: root

    property alias text: label.text
    property alias pixelSize: label.font.pixelSize

    x: 8
    width: parent.width - 16
    height: label.font.pixelSize + 12
    radius: height / 2
    color: Theme.panel
    opacity: 0.94

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.pixelSize: 20
        color: Theme.ink
    }
}
