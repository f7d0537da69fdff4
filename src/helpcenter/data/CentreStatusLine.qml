import QtQuick
import Lettaro

// A status line of the data screen; a "<color=...>" mark in its text paints that part.
TextElement {
    id: root

    textField: holder
    background: card
    implicitWidth: 600
    implicitHeight: shown.implicitHeight + 40

    Rectangle {
        id: card

        color: "transparent"
        anchors.fill: parent
        radius: Theme.radiusSmall
    }

    Item {
        id: holder

        visible: false

        property string text
        property color color: Theme.ink
        property font font
    }

    Text {
        id: shown

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: holder.text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                         .replace(/&lt;color=(#[0-9A-Fa-f]{6})>/g, "<font color=\"$1\">")
                         .replace(/&lt;\/color>/g, "</font>")
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: holder.color
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: holder.font.pixelSize > 0 ? holder.font.pixelSize : Theme.text
    }
}
