import QtQuick
import Lettaro

// A name and its value on the debug page of the chat thread.
Row {
    property string label
    property alias value: value

    width: parent.width
    spacing: 16

    Label {
        width: 220
        text: parent.label
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
    }

    Text {
        id: value

        width: parent.width - 236
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.ink
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: Theme.textSmall
    }
}
