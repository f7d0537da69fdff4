import QtQuick
import Lettaro

// The tile layer: the rack, a centred row for the word being built, above the tray's seven slots. Tiles are made
// here by the layer and take the slots' places; the layouts sit at the layer's origin, in its own space.
MatchTileCanvas {
    id: root

    // The top of the rack's well: the scene shares the window's height between the card, the rack and the tray,
    // and sets it. A taller window also sets the tray a little further from the rack.
    property real blockTop: height - 190 - blockHeight
    readonly property real spread: Math.min(80, Math.max(0, height - 1334) * 0.2)
    readonly property real rackY: blockTop + 66
    readonly property real trayY: rackY + 148 + spread
    // From the top of the rack's well to the foot of the tray's slots.
    readonly property real blockHeight: 66 + 148 + spread + 50
    readonly property real slotStep: 99

    onRackYChanged: Qt.callLater(FollowLayout)
    onTrayYChanged: Qt.callLater(FollowLayout)
    // The rack's well, which takes the colour of the match's mode.
    readonly property alias rackBackground: rackWell

    tileSource: Component { MatchTile {} }
    trayLayout: tray
    rackLayout: rack
    rackZone: zone
    animToFromRackSpeed: 3400
    animShuffleTime: 0.32

    Item {
        id: rackAndTray

        Area { tag: "areaRackAndTray" }
        x: 24
        y: root.rackY - 76
        width: root.width - 48
        height: root.trayY - root.rackY + 146
    }

    // The rack's well: the word lies on it.
    Rectangle {
        id: rackWell

        Area { tag: "areaRack" }
        x: 36
        y: root.rackY - 66
        width: root.width - 72
        height: 132
        radius: Theme.radiusLarge
        color: Qt.rgba(0.08, 0.05, 0.3, 0.5)
        // The mode's rack colour is opaque; the well lets a little of the backdrop through.
        opacity: 0.8
    }

    // The tray's seven slots, each a sunken place for one tile.
    Repeater {
        model: 7

        Rectangle {
            required property int index

            x: root.width / 2 + (index - 3) * root.slotStep - 44
            y: root.trayY - 46
            width: 88
            height: 96
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    // The zone a carried tile enters to join the rack.
    Item {
        id: zone

        x: 0
        y: root.rackY - 95
        width: root.width
        height: 180
    }

    Item {
        id: rack

        objectName: "RackLayout"

        Repeater {
            model: 7

            Item {
                required property int index

                objectName: "Slot0" + (index + 1)
                x: root.width / 2 + (index - 3) * root.slotStep - 46
                y: root.rackY - 50
                width: 92
                height: 100
            }
        }
    }

    Item {
        id: tray

        objectName: "TrayLayout"

        Repeater {
            model: 7

            Item {
                required property int index

                objectName: "Slot0" + (index + 1)
                x: root.width / 2 + (index - 3) * root.slotStep - 46
                y: root.trayY - 50
                width: 92
                height: 100
                scale: 0.92
            }
        }
    }
}
