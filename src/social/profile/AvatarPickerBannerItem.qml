import QtQuick
import Lettaro

// One avatar of the picker's carousel.
AvatarPickerBanner {
    id: root

    width: 220
    height: 220
    avatarImage: face
    selectedCheckmark: check

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.sunk
        border.width: 6
        border.color: check.visible ? Theme.go : Theme.panelLip
    }

    AvatarFace {
        id: face

        anchors.fill: parent
        anchors.margins: 18
    }

    Rectangle {
        id: check

        width: 64
        height: 64
        radius: 32
        x: parent.width - width
        y: parent.height - height
        color: Theme.go

        Label {
            anchors.centerIn: parent
            text: "✓"
            color: Theme.onDark
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
    }
}
