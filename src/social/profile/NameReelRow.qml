import QtQuick
import Lettaro

// One row of a name reel.
NameGeneratorItem {
    width: parent ? parent.width : 0
    height: 70
    nameText: word

    Label {
        id: word

        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: Theme.ink
        font.pixelSize: Theme.text + 4
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
}
