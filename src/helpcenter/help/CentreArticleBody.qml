import QtQuick
import Lettaro

// The body of an open article: the help desk's text with its bold, italics and lists.
TextElement {
    id: root

    textField: holder
    background: card
    implicitWidth: 600
    implicitHeight: label.implicitHeight + 56

    Rectangle {
        id: card

        color: "transparent"
        anchors.fill: parent
        radius: Theme.radius
    }

    // What the view sets; the label shows it with its marks turned into styled text.
    Item {
        id: holder

        visible: false

        property string text
        property color color: Theme.ink
        property font font
    }

    Text {
        id: label

        objectName: "ArticleBodyText"
        // Styled text takes presses for its links, and the help desk's have none: a drag here scrolls the list.
        enabled: false
        text: holder.text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                         .replace(/&lt;color=(#[0-9A-Fa-f]{6})>/g, "<font color=\"$1\">")
                         .replace(/&lt;\/color>/g, "</font>")
                         .replace(/\r?\n/g, "<br>").replace(/([^>])\u2022 /g, "$1<br>\u2022 ")
                         .replace(/(<br>)+$/, "")
        color: holder.color
        font.pixelSize: holder.font.pixelSize > 0 ? holder.font.pixelSize : Theme.text

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 28
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        font.family: Theme.font
        font.weight: Font.DemiBold
        lineHeight: 1.2
    }
}
