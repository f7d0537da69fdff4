import QtQuick
import Lettaro

// What a tab shows while it has nothing to list: a big picture in a soft ring, a title and a line of help.
Item {
    id: root

    property string picture
    property string titleKey
    property string bodyKey
    // What the title's and body's texts fill in.
    property var args: []

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: parent.width - 2 * Theme.margin
        spacing: 28

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            radius: width / 2
            color: Theme.veil

            Picture {
                anchors.centerIn: parent
                width: 150
                height: 150
                name: root.picture
            }
        }

        TitleLabel {
            width: parent.width
            objectName: "emptyTitle"
            textKey: root.titleKey
            args: root.args
            font.pixelSize: Theme.textLarge + 4
            wrapMode: Text.WordWrap
        }

        Panel {
            width: parent.width
            height: body.implicitHeight + 64

            BodyLabel {
                id: body

                x: 36
                y: 28
                width: parent.width - 72
                textKey: root.bodyKey
                args: root.args
                color: Theme.inkSoft
            }
        }
    }
}
