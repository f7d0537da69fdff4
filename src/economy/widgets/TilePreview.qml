import QtQuick
import Lettaro

// A tile design as a small tile with a letter and its value, for previews of a tile reward.
RewardTileItem {
    id: root

    meshRenderer: face
    letterText: letter
    letterTransform: letter
    valueText: value
    valueTransform: value
    width: 112
    height: 120

    Rectangle {
        y: 8
        width: parent.width
        height: parent.height - 8
        radius: width * 0.18
        color: Theme.tileLip
    }

    Image {
        id: face

        cache: false
        property color tint: "white"

        width: parent.width
        height: parent.height - 8
        sourceSize: Qt.size(width * 1.5, height * 1.5)
        fillMode: Image.PreserveAspectCrop
        layer.enabled: true

        Rectangle {
            anchors.fill: parent
            radius: width * 0.18
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(1, 1, 1, 0.5)
        }

        Rectangle {
            anchors.fill: parent
            radius: width * 0.18
            color: face.tint
            opacity: Qt.colorEqual(face.tint, "white") ? 0 : 0.55
        }
    }

    Label {
        id: letter

        x: (root.width - width) / 2
        y: (root.height - 8 - height) / 2
        text: "W"
        color: Theme.tileInk
        font.pixelSize: root.height * 0.46
        visible: root.lettered
    }

    Label {
        id: value

        x: root.width - width - 10
        y: root.height - height - 12
        text: "4"
        color: Theme.tileInk
        font.pixelSize: root.height * 0.17
        visible: root.lettered
    }
}
