import QtQuick
import Lettaro

// One thread with the opponent on the debug list: its kind, id and last change, nickname and message count.
DebugChatItem {
    id: root

    width: parent ? parent.width : 560
    height: 112
    roomTypeBox: box
    itemBg: fill
    roomTypeText: kind
    randomWordsText: nickname
    chatIdText: chatId
    msgCountText: count

    Rectangle {
        id: fill

        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: Theme.radiusSmall
        color: Theme.sunk
    }

    Rectangle {
        id: box

        x: 16
        anchors.verticalCenter: fill.verticalCenter
        width: 56
        height: 56
        radius: 12
        color: Theme.violet

        Text {
            id: kind

            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.onDark
            font.family: Theme.font
            font.weight: Font.Black
            font.pixelSize: Theme.textSmall
        }
    }

    Column {
        x: 88
        anchors.verticalCenter: fill.verticalCenter
        width: parent.width - 180

        Text {
            id: chatId

            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.font
            font.weight: Font.Bold
            font.pixelSize: Theme.textSmall
        }

        Text {
            id: nickname

            width: parent.width
            textFormat: Text.PlainText
            color: Theme.inkSoft
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
    }

    Text {
        id: count

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: fill.verticalCenter
        textFormat: Text.PlainText
        color: Theme.ink
        font.family: Theme.font
        font.weight: Font.Black
        font.pixelSize: Theme.text
    }

    PointerArea {
        objectName: "chatDebugThread"
        anchors.fill: parent
        onTapped: root.BtnPress()
    }
}
