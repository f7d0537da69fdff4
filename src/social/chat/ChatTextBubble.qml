import QtQuick
import Lettaro

// A speech bubble: the message and, below it, the time it was sent (an ellipsis until the server has it).
ChatBubble {
    id: root

    width: 200
    height: 120
    textRect: body
    messageText: body
    timeText: stamp
    bubbleBackground: fill

    Rectangle {
        id: fill

        anchors.fill: parent
        radius: Theme.radius
    }

    Text {
        id: body

        x: 28
        y: 14
        width: root.width - 56
        height: root.height - 64
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: Theme.text
    }

    Text {
        id: stamp

        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        height: 34
        verticalAlignment: Text.AlignBottom
        textFormat: Text.PlainText
        font.family: Theme.font
        font.pixelSize: Theme.textSmall - 4
    }

    Text {
        anchors.right: stamp.right
        anchors.bottom: stamp.bottom
        visible: stamp.text === ""
        text: "…"
        color: stamp.color
        font: stamp.font
    }
}
