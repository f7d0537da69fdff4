import QtQuick
import Lettaro

// Another player's picture, for the widget's tests.
PlayerAvatar {
    width: 100
    height: 100
    avatarImage: picture
    avatarLetterObj: letter
    avatarLetterText: letterText
    backgroundImage: face
    playerAvatar: player
    tavikAvatar: guide
    tavikImage: guidePicture
    avatarColours: ["#F08A24", "#22A6F0", "#F25C8E", "#2FC26E", "#7B61FF", "#FFB020"]

    Item {
        id: player

        anchors.fill: parent

        Rectangle {
            id: face

            anchors.fill: parent
        }

        Image {
            id: picture

            anchors.fill: parent
            cache: false
            visible: false
        }

        Item {
            id: letter

            anchors.fill: parent

            Text {
                id: letterText
            }
        }
    }

    Item {
        id: guide

        anchors.fill: parent
        visible: false

        Image {
            id: guidePicture

            anchors.fill: parent
            cache: false
        }
    }
}
