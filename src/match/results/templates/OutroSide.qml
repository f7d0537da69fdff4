import QtQuick
import Lettaro

// One side of a finished match: the picture, the name, the counted score and the all-rows bonus badge.
Column {
    id: side

    default property alias avatar: avatarSlot.data
    property alias nameText: name
    property alias scoreText: score
    property alias bonusObject: bonus
    property alias bonusText: bonusLabel
    property alias hintObject: hint
    property bool winner: false

    width: 260
    spacing: 6

    Item {
        id: avatarSlot

        width: 140
        height: 140
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: Theme.gold
            visible: side.winner
        }
    }

    // A long name shrinks to the side's width before it is cut.
    Label {
        id: name

        width: parent.width
        height: 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        font.pixelSize: Theme.text
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
    }

    Item {
        width: parent.width
        height: 100

        NumberLabel {
            id: score

            anchors.centerIn: parent
            text: "0"
            color: Theme.ink
            font.pixelSize: Theme.huge
        }

        Slab {
            id: bonus

            visible: false
            anchors.left: parent.horizontalCenter
            anchors.leftMargin: score.implicitWidth / 2 - 6
            y: -14
            width: bonusLabel.implicitWidth + 28
            height: 50
            radius: 25
            lip: 5
            color: Theme.rose

            Label {
                id: bonusLabel

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
            }
        }
    }

    Item {
        width: parent.width
        height: 48

        Chip {
            id: hint

            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            height: 48
            color: Theme.sunk
            textColor: Theme.ink
            fontSize: Theme.textSmall
            icon: "⚖️"
            textKey: "outro_tiebreak_won"
        }
    }
}
