import QtQuick
import Lettaro

// A sticker in place of a bubble, with its time below.
StickerChatBubble {
    id: root

    width: 176
    height: 196
    stickerImage: picture
    timeText: stamp

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
    }

    Text {
        id: stamp

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        textFormat: Text.PlainText
        color: Theme.onDarkSoft
        font.family: Theme.font
        font.pixelSize: Theme.textSmall - 4
    }
}
