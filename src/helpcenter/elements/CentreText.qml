import QtQuick
import Lettaro

// Running text of the centre on its own light card.
TextElement {
    id: root

    textField: label
    background: card
    implicitWidth: 600
    implicitHeight: label.implicitHeight + 56

    // A panel of the game, on its lip; the theme paints it, and unpainted it lets the screen show through.
    Slab {
        id: card

        color: "transparent"
        lipColor: Qt.colorEqual(color, Theme.panel) ? Theme.panelLip : Theme.lipOf(color)
        anchors.fill: parent
        radius: Theme.radius
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.margins: 28
        anchors.bottomMargin: 28 + Theme.lip
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
        lineHeight: 1.15
    }
}
