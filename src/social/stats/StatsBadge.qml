import QtQuick
import Lettaro

// One rivalry badge: its picture, level, progress bar and count. Its parts are named after `kind`.
Column {
    id: badge

    property string kind
    property string titleKey

    width: 200
    spacing: 8

    Picture {
        objectName: badge.kind + "Image"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
    }

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textKey: badge.titleKey
        color: Theme.ink
    }

    Label {
        objectName: badge.kind + "Level"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        font.pixelSize: Theme.textSmall
    }

    Bar {
        objectName: badge.kind + "Bar"
        width: parent.width
        height: 22
    }

    Label {
        objectName: badge.kind + "Progress"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
    }
}
