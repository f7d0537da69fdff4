import QtQuick
import Lettaro

// A light card: its rarity's face and the card's picture. The cards that fly out of a pack are these.
TileCardController2D_Simple {
    id: root

    background: face
    icon: iconPicture
    graphicsRoot: graphics
    width: 150
    height: 210
    transformOrigin: Item.Center

    Item {
        id: graphics

        anchors.fill: parent

        Picture {
            id: face

            anchors.fill: parent
            fillMode: Image.Stretch
        }

        Picture {
            id: iconPicture

            width: parent.width * 0.56
            height: width
            anchors.centerIn: parent
        }
    }
}
