import QtQuick
import Lettaro

// The opponent's picture in a white ring; a coloured initial until a picture is there.
PlayerAvatar {
    id: root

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

        Rectangle {
            id: face

            anchors.fill: parent
            anchors.margins: parent.width * 0.05
            radius: width / 2
            color: "#8FE3CF"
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
}
