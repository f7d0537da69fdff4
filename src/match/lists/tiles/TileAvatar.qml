import QtQuick
import Lettaro

// Another player's picture on a list tile, in a white ring, with the online dot at its foot; a coloured initial until
// a picture is there. A tap on it reports `clicked`.
PlayerAvatar {
    id: root

    property alias dot: dot

    signal clicked

    avatarImage: picture
    avatarLetterObj: letter
    avatarLetterText: letterText
    backgroundImage: face
    playerAvatar: ring
    avatarColours: Theme.avatarColours

    Rectangle {
        id: ring

        anchors.fill: parent
        radius: width / 2
        color: Theme.onDark
        border.color: Theme.panelLip
        border.width: 3

        Rectangle {
            id: face

            anchors.fill: parent
            anchors.margins: parent.width * 0.06
            radius: width / 2
            color: Theme.violet
            clip: true

            Image {
                id: picture

                anchors.fill: parent
                anchors.margins: source.toString().startsWith("image://picture") ? parent.width * 0.14 : 0
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(256, 256)
                cache: false
                visible: false
            }

            Item {
                id: letter

                anchors.fill: parent

                Label {
                    id: letterText

                    anchors.centerIn: parent
                    color: Theme.onDark
                    font.pixelSize: parent.height * 0.5
                }
            }
        }
    }

    Rectangle {
        id: dot

        width: parent.width * 0.24
        height: width
        radius: width / 2
        x: parent.width * 0.74
        y: parent.height * 0.74
        color: "#B9B2D8"
        border.color: Theme.onDark
        border.width: 4
    }

    PointerArea {
        objectName: "profile"
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
