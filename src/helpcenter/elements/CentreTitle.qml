import QtQuick
import Lettaro

// A heading of the centre: the theme paints its band and its text.
TitleElement {
    id: root

    textField: label
    background: band
    implicitWidth: 600
    implicitHeight: label.implicitHeight + 36

    Rectangle {
        id: band

        // The theme paints it; unpainted it lets the screen show through.
        color: "transparent"
        anchors.fill: parent
        radius: Theme.radiusSmall
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
