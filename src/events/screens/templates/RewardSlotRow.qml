import QtQuick
import Lettaro

// The payout of a place or a bracket: at most three of a large box, a small box, experience, dust, tickets, gems
// and any other box, each its picture over its amount. The code shows the slots that pay and writes their amounts,
// and the other box's picture.
Row {
    id: row

    readonly property var items: [gold, silver, xp, dust, tickets, gems, box]
    property real size: 60
    property color amountColor: Theme.ink

    spacing: 10

    component Slot: Item {
        id: slot

        property string picture
        property string amount

        visible: false
        width: row.size + 20
        height: row.size + 30

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.size
            height: row.size
            name: slot.picture
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: slot.amount
            color: row.amountColor
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }

    Slot { id: box; picture: "chests/gold" }
    Slot { id: gold; picture: "chests/gold" }
    Slot { id: silver; picture: "chests/silver" }
    Slot { id: xp; picture: "⭐" }
    Slot { id: dust; picture: "✨" }
    Slot { id: tickets; picture: Theme.ticket }
    Slot { id: gems; picture: "💎" }
}
