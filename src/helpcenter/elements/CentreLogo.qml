import QtQuick
import Lettaro

// The centre's badge: a ring with a check, and the maker's name under it, in the logo colour.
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

        Rectangle {
            id: ring

            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 104
            height: 104
            radius: width / 2
            color: "transparent"
            border.width: 10
            border.color: mark.color

            Label {
                anchors.centerIn: parent
                text: "\u2713"
                color: mark.color
                font.pixelSize: 64
            }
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
