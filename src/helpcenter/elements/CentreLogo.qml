import QtQuick
import Lettaro

// The centre's badge: the game's own letter tile, and the maker's name under it in the logo colour.
LogoElement {
    id: root

    logoImage: mark
    background: plate
    implicitWidth: 240
    implicitHeight: 200

    Rectangle {
        id: plate

        // The theme paints it; unpainted it lets the screen show through.
        color: "transparent"
        anchors.fill: parent
        radius: Theme.radiusLarge
    }

    Item {
        id: mark

        property color color: "white"
        property string name: "LETTARO"

        anchors.fill: parent

        LetterTile {
            id: ring

            objectName: "centreLogoTile"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 96
            height: 104
            letter: "L"
            showValue: false
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 14
            text: mark.name
            color: mark.color
            font.pixelSize: Theme.textSmall
            font.letterSpacing: 4
        }
    }

    LogoSelector {
        logoImage: mark
        makerLogo: "LETTARO"
        partnerLogo: "LETTARO \u00B7 PARTNER"
    }
}
