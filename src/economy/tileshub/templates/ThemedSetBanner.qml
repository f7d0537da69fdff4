import QtQuick
import Lettaro

// A themed set's banner in the tiles hub: its picture on its colours, its name or "coming soon", and until when a
// journey offers it.
ThemedSetItem {
    id: root

    property var colors: ["#FFE9B8", "#F08A24"]

    width: 600
    height: 210
    backgroundImage: picture
    mainText: main
    subText: sub

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 1; color: root.colors[1] }
        }
        border.color: Qt.rgba(1, 1, 1, 0.7)
        border.width: 4
    }

    Picture {
        id: picture

        x: root.width - width - 30
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 150
    }

    Column {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 230
        spacing: 8

        Label {
            id: main

            width: parent.width
            color: Theme.ink
            font.pixelSize: Theme.textLarge
            font.bold: true
            elide: Text.ElideRight
        }

        Rectangle {
            width: sub.implicitWidth + 28
            height: 44
            radius: 22
            color: Theme.chip
            visible: sub.visible

            Label {
                id: sub

                anchors.centerIn: parent
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
            }
        }
    }

    PointerArea {
        objectName: "themedSet"
        anchors.fill: parent
        onTapped: root.Button_GoToThemedSetScreen()
    }
}
