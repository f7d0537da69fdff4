import QtQuick
import Lettaro

// A chapter's title: its picture in a round frame, a banner with its name, and the trunk that joins it to the
// chapter below.
ChapterTitleItem {
    id: root

    xpBar: bar
    xpFill: barFill
    titleText: titleLabel
    titleBG: banner
    chapterPictureParent: pictureHome
    chapterPictureRect: picture
    chapterImage: chapterPicture
    hiddenImage: mystery
    glowImage: glow
    chapterDivider: divider
    width: parent ? parent.width : 686
    height: 330

    Rectangle {
        id: bar

        width: 18
        height: 80
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: Theme.chip

        Rectangle {
            id: barFill

            property real fillAmount: 0

            width: parent.width
            height: parent.height * fillAmount
            anchors.bottom: parent.bottom
            color: Theme.gold
        }
    }

    Rectangle {
        id: divider

        width: parent.width - 120
        height: 4
        radius: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 86
        color: Theme.veil
    }

    Item {
        id: pictureHome

        width: 170
        height: 170
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6

        Item {
            id: picture

            width: 170
            height: 170

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.panel
                border.width: 8
                border.color: Theme.gold

                Picture {
                    id: chapterPicture

                    anchors.centerIn: parent
                    width: 110
                    height: 110
                }

                Rectangle {
                    id: mystery

                    anchors.fill: parent
                    radius: width / 2
                    color: "#4A3BA8"

                    Label {
                        anchors.centerIn: parent
                        text: "?"
                        color: Theme.onDarkSoft
                        font.pixelSize: Theme.huge
                    }
                }
            }

            Picture {
                id: glow

                anchors.centerIn: parent
                width: 300
                height: 300
                name: "ui/sunburst"
                visible: false
                z: -1
            }
        }
    }

    Slab {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: Math.max(320, titleLabel.implicitWidth + 80)
        height: 84
        color: "white"
        lipColor: Theme.accent

        Label {
            id: titleLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            color: Theme.ink
            font.pixelSize: Theme.textLarge
        }
    }
}
