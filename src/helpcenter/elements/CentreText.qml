import QtQuick
import Lettaro

// Running text of the centre on its own light card.
TextElement {
    id: root

    textField: label
    background: card
    implicitWidth: 600
    implicitHeight: label.implicitHeight + 56

    Rectangle {
        id: card

        // The theme paints it; unpainted it lets the screen show through.
        color: "transparent"
        anchors.fill: parent
        radius: Theme.radius
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.margins: 28
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
        lineHeight: 1.15
    }
}
